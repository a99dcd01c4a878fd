# Solution of "Harbour office": step action slot (action 0-7 skill, 8 nuke)
# source 11290791029aebc4
# won at step 3780 with 199 seconds left; ends at step 3868 with 194 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
83 7 0
500 5 1
1219 7 2
2481 7 3
