# Solution of "Frozen stair": step action slot (action 0-7 skill, 8 nuke)
# source 0e6487e03aa2d8cf
# won at step 2261 with 169 seconds left; ends at step 2417 with 159 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
619 7 0
1081 7 0
1302 5 0
