# Solution of "Customs house": step action slot (action 0-7 skill, 8 nuke)
# source f4363248c49cdd73
# won at step 2346 with 104 seconds left; ends at step 2446 with 98 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
375 7 0
738 6 0
1228 7 0
