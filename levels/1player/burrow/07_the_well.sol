# Solution of "The well": step action slot (action 0-7 skill, 8 nuke)
# source ba1e383b55f9aa5f
# won at step 2722 with 141 seconds left; ends at step 2768 with 139 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
533 4 0
1219 7 0
1258 7 1
