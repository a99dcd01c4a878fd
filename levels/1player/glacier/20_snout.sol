# Solution of "Snout": step action slot (action 0-7 skill, 8 nuke)
# source 988abb1d49aac6fb
# won at step 2613 with 148 seconds left; ends at step 2657 with 145 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
382 4 0
914 7 0
1318 5 0
