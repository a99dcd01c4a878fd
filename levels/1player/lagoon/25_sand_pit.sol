# Solution of "Sand pit": step action slot (action 0-7 skill, 8 nuke)
# source 02d23384dce2e535
# won at step 737 with 198 seconds left; ends at step 2209 with 112 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
37 0 0
103 0 1
135 0 2
167 0 3
199 0 4
231 0 5
263 0 6
295 0 7
1839 8 0
