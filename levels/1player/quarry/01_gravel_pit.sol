# Solution of "Gravel pit": step action slot (action 0-7 skill, 8 nuke)
# source 3044faea7683d773
# won at step 2269 with 108 seconds left; ends at step 2341 with 104 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
411 7 0
798 7 0
1162 5 0
