# Solution of "The chimney": step action slot (action 0-7 skill, 8 nuke)
# source 4fc584c350cb64ec
# won at step 2986 with 306 seconds left; ends at step 4468 with 219 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
567 5 0
933 0 0
2249 0 1
2305 0 2
2361 0 3
4095 8 0
