# Solution of "Over the wall into the garden": step action slot (action 0-7 skill, 8 nuke)
# source 789f91d8224f04d8
# won at step 2209 with 292 seconds left; ends at step 3691 with 204 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
35 1 0
109 1 1
147 1 2
160 0 0
169 0 1
180 0 2
194 1 3
196 0 3
750 7 0
3322 8 0
