# Solution of "Dust devil": step action slot (action 0-7 skill, 8 nuke)
# source 45d2796dbcf1b090
# won at step 2290 with 107 seconds left; narrowest action window 10 steps; trials won 19 and 20 of 20
255 6 0
921 7 0
1325 2 1
1701 5 0
