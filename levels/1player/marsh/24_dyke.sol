# Solution of "Dyke": step action slot (action 0-7 skill, 8 nuke)
# source c9d1634f011d8f3e
# won at step 2925 with 130 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
353 4 0
820 6 0
1472 4 0
1535 2 1
