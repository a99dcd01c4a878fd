# Solution of "Deep shade": step action slot (action 0-7 skill, 8 nuke)
# source 0cca58ffb038bf9a
# won at step 2435 with 218 seconds left; ends at step 3098 with 179 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
46 3 0
502 6 1
1247 7 1
2730 8 0
