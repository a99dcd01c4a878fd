# Solution of "Bee hives": step action slot (action 0-7 skill, 8 nuke)
# source bbb884e14b51896d
# won at step 2483 with 156 seconds left; ends at step 2518 with 153 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
60 0 0
579 7 0
1012 4 0
1064 7 1
