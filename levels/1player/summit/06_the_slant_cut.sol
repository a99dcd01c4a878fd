# Solution of "The slant cut": step action slot (action 0-7 skill, 8 nuke)
# source 8e8a5f6b17630d3a
# won at step 2265 with 108 seconds left; ends at step 2385 with 101 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
141 6 0
1368 4 0
3463 8 0
