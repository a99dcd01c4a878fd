# Solution of "Will o' the wisp": step action slot (action 0-7 skill, 8 nuke)
# source 04a15f9762aa0931
# won at step 2591 with 149 seconds left; ends at step 2661 with 145 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
112 3 1
344 4 0
421 2 1
812 6 0
1449 5 0
