# Solution of "Two thickets": step action slot (action 0-7 skill, 8 nuke)
# source 0bac8f13cdb12652
# won at step 1201 with 111 seconds left; ends at step 1342 with 103 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
144 3 2
261 6 1
315 4 0
377 2 2
775 5 1
