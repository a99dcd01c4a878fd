# Solution of "Terraces": step action slot (action 0-7 skill, 8 nuke)
# source 715796740d003150
# won at step 2770 with 199 seconds left; ends at step 3454 with 158 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
328 4 0
1578 4 1
