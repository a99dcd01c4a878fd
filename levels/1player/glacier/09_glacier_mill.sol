# Solution of "Glacier mill": step action slot (action 0-7 skill, 8 nuke)
# source 35411745f01f3561
# won at step 2556 with 151 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
508 4 0
1100 6 0
1160 7 1
