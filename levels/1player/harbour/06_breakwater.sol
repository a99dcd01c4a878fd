# Solution of "Breakwater": step action slot (action 0-7 skill, 8 nuke)
# source 955fb9cadfec4a28
# won at step 2537 with 152 seconds left; ends at step 2665 with 145 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
342 6 0
984 5 0
1347 6 0
