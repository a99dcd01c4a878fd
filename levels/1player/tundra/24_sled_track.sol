# Solution of "Sled track": step action slot (action 0-7 skill, 8 nuke)
# source 70719719a13b0285
# won at step 1307 with 225 seconds left; ends at step 2727 with 141 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
121 7 0
244 7 0
296 7 3
381 5 0
681 5 3
688 5 0
2359 8 0
