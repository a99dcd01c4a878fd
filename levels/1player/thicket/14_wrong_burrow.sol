# Solution of "Wrong burrow": step action slot (action 0-7 skill, 8 nuke)
# source 496d23f862d253d0
# won at step 803 with 134 seconds left; ends at step 1510 with 93 seconds left; narrowest action window 32 steps; trials won 20 and 20 of 20
83 3 0
139 6 1
1142 8 0
