# Solution of "Ash field": step action slot (action 0-7 skill, 8 nuke)
# source 26054a29a233ec8d
# won at step 2749 with 140 seconds left; ends at step 2781 with 138 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
148 3 1
518 4 0
1143 6 0
1203 2 1
