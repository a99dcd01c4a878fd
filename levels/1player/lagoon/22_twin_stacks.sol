# Solution of "Twin stacks": step action slot (action 0-7 skill, 8 nuke)
# source e8ce78023a481362
# won at step 1761 with 258 seconds left; ends at step 1786 with 257 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
71 1 0
101 1 2
109 1 1
167 1 3
199 1 4
231 1 5
263 1 6
295 1 7
327 1 8
359 1 9
595 4 0
807 4 1
