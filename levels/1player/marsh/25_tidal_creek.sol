# Solution of "Tidal creek": step action slot (action 0-7 skill, 8 nuke)
# source d5d2df12f089d6e5
# won at step 3078 with 181 seconds left; ends at step 3112 with 179 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
400 4 0
868 6 0
1563 7 0
1621 7 1
