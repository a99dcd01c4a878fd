# Solution of "Marsh gas": step action slot (action 0-7 skill, 8 nuke)
# source 314395cffe2617b1
# won at step 2941 with 129 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
59 0 0
393 4 0
887 4 0
1422 7 0
1462 7 1
