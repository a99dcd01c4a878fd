# Solution of "Fish market": step action slot (action 0-7 skill, 8 nuke)
# source 99d45cce46d336cc
# won at step 1931 with 128 seconds left; ends at step 2119 with 117 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
324 2 0
795 7 1
1217 5 1
