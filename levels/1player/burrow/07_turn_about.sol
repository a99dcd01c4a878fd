# Solution of "Turn about": step action slot (action 0-7 skill, 8 nuke)
# source db1239f46841a959
# won at step 1318 with 164 seconds left; ends at step 2006 with 124 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
106 3 0
410 7 1
1638 8 0
