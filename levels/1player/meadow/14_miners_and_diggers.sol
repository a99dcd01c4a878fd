# Solution of "Miners and diggers": step action slot (action 0-7 skill, 8 nuke)
# source d388515cd7cb74b6
# won at step 1852 with 133 seconds left; ends at step 1952 with 127 seconds left; narrowest action window 66 steps; trials won 20 and 19 of 20
521 6 0
1294 7 0
