# Solution of "Marsh's end": step action slot (action 0-7 skill, 8 nuke)
# source 0cb30ccfd82c385b
# won at step 3207 with 173 seconds left; ends at step 3242 with 171 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
88 0 0
377 4 0
784 4 0
1246 4 0
1687 6 0
1747 7 1
