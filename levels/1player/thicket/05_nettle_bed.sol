# Solution of "Nettle bed": step action slot (action 0-7 skill, 8 nuke)
# source 8c171d9dba70518c
# won at step 2432 with 159 seconds left; ends at step 2489 with 155 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
381 7 0
828 4 0
1334 5 0
