# Solution of "Death zone": step action slot (action 0-7 skill, 8 nuke)
# source b5db62cbd911ae4d
# won at step 3288 with 168 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
407 7 0
727 4 0
1147 6 0
1670 6 0
1724 2 1
