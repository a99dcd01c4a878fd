# Solution of "Last pass": step action slot (action 0-7 skill, 8 nuke)
# source cdb8b57c5792851b
# won at step 2827 with 135 seconds left; ends at step 2862 with 133 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
418 4 0
958 7 0
1374 6 0
1434 7 1
