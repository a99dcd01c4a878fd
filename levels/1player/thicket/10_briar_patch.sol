# Solution of "Briar patch": step action slot (action 0-7 skill, 8 nuke)
# source ba233b1e239aac7a
# won at step 3027 with 124 seconds left; ends at step 3064 with 121 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
405 4 0
910 4 0
1499 7 0
1533 7 1
