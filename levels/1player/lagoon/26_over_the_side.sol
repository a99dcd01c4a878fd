# Solution of "Over the side": step action slot (action 0-7 skill, 8 nuke)
# source df999e854821aafd
# won at step 1235 with 229 seconds left; ends at step 2718 with 142 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
37 0 0
103 0 1
135 0 2
167 0 3
199 0 4
230 1 0
232 1 1
233 1 2
234 1 3
235 1 4
237 0 5
242 1 5
263 0 6
270 1 6
2348 8 0
