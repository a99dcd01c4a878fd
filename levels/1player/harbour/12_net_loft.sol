# Solution of "Net loft": step action slot (action 0-7 skill, 8 nuke)
# source b15f856697c16220
# won at step 2755 with 200 seconds left; ends at step 3314 with 167 seconds left; narrowest action window 8 steps; trials won 19 and 20 of 20
45 3 0
408 6 1
988 6 1
1664 7 1
2946 8 0
