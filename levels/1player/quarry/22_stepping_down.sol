# Solution of "Stepping down": step action slot (action 0-7 skill, 8 nuke)
# source 28b6e33f5e157de1
# won at step 2903 with 191 seconds left; ends at step 3098 with 179 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
72 0 0
361 4 0
694 4 0
1027 4 0
1469 5 0
1552 7 1
