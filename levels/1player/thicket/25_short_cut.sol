# Solution of "Short cut": step action slot (action 0-7 skill, 8 nuke)
# source e332aa812cc69d54
# won at step 1871 with 132 seconds left; ends at step 1965 with 126 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
620 5 0
1240 7 0
