# Solution of "Deep lagoon": step action slot (action 0-7 skill, 8 nuke)
# source f508740106a46be1
# won at step 2998 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
314 4 0
759 4 0
1194 7 0
1535 6 0
1595 7 1
