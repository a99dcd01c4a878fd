# Solution of "Wrong way": step action slot (action 0-7 skill, 8 nuke)
# source 74ccd1938f2c2b8a
# won at step 2320 with 105 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
48 3 0
504 6 1
1330 6 1
2585 8 0
