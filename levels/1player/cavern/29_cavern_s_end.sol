# Solution of "Cavern's end": step action slot (action 0-7 skill, 8 nuke)
# source e49faa480e029f37
# won at step 3336 with 165 seconds left; ends at step 3377 with 163 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
194 3 2
576 4 0
911 6 0
1534 7 0
1785 4 0
1857 2 2
1949 5 1
