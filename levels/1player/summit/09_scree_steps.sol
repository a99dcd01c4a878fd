# Solution of "Scree steps": step action slot (action 0-7 skill, 8 nuke)
# source 66daf7c625b76125
# won at step 3507 with 155 seconds left; ends at step 3611 with 149 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
93 7 0
201 7 0
1348 4 0
