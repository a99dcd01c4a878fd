# Solution of "Wrong way": step action slot (action 0-7 skill, 8 nuke)
# source 90a9b10c00f33967
# won at step 2320 with 165 seconds left; ends at step 2953 with 128 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
48 3 0
504 6 1
1330 6 1
2585 8 0
