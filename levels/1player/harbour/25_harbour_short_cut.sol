# Solution of "Harbour short cut": step action slot (action 0-7 skill, 8 nuke)
# source 53e5eb7c373fffdf
# won at step 2270 with 108 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
388 6 0
1176 5 0
1645 7 0
