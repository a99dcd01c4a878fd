# Solution of "Blast zone": step action slot (action 0-7 skill, 8 nuke)
# source c9fdcd74d6846fe6
# won at step 2525 with 153 seconds left; ends at step 2628 with 147 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
302 2 0
748 7 1
1222 6 1
