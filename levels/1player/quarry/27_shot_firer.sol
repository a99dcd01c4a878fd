# Solution of "Shot firer": step action slot (action 0-7 skill, 8 nuke)
# source 73d42c979a80aff2
# won at step 2915 with 130 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
394 4 0
876 5 0
1401 7 0
1481 7 1
