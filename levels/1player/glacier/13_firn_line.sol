# Solution of "Firn line": step action slot (action 0-7 skill, 8 nuke)
# source a8d0ee8fab17e21c
# won at step 2714 with 142 seconds left; ends at step 2743 with 140 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
493 4 0
1153 6 0
1213 2 1
