# Solution of "Hedge maze": step action slot (action 0-7 skill, 8 nuke)
# source 7599be18cbbbbe5e
# won at step 2003 with 124 seconds left; ends at step 2139 with 116 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
341 5 0
799 6 0
1548 7 0
