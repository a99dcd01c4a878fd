# Solution of "Crampon": step action slot (action 0-7 skill, 8 nuke)
# source 633a20d000795be0
# won at step 2920 with 130 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
60 0 0
406 4 0
895 6 0
1455 7 0
1531 7 1
