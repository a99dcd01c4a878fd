# Solution of "Twin furnaces meet": step action slot (action 0-7 skill, 8 nuke)
# source 0494c22377646165
# won at step 1299 with 225 seconds left; ends at step 2770 with 139 seconds left; narrowest action window 71 steps; trials won 20 and 20 of 20
35 0 0
98 0 1
115 1 1
147 0 2
174 0 3
191 1 3
223 0 4
250 0 5
267 1 5
2401 8 0
