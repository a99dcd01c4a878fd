# Solution of "Two shafts": step action slot (action 0-7 skill, 8 nuke)
# source 3cd7308f0a84d2de
# won at step 1473 with 155 seconds left; ends at step 2167 with 114 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
256 4 1
312 7 0
525 4 1
833 7 0
