# Solution of "Two banks, one hut": step action slot (action 0-7 skill, 8 nuke)
# source d3bf635da237f0a0
# won at step 2165 with 114 seconds left; ends at step 2349 with 103 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
118 1 0
204 1 2
290 1 4
762 6 1
