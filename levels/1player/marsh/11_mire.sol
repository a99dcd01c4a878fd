# Solution of "Mire": step action slot (action 0-7 skill, 8 nuke)
# source 2e950f2c6f609516
# won at step 2359 with 103 seconds left; ends at step 2395 with 101 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
117 3 1
295 6 0
843 4 0
908 2 1
1290 7 0
1631 5 0
