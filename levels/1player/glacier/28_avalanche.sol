# Solution of "Avalanche": step action slot (action 0-7 skill, 8 nuke)
# source cb4eda962219ef93
# won at step 3210 with 173 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
107 3 1
365 4 0
930 6 0
1618 4 0
1672 2 1
