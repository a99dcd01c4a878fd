# Solution of "Burrow's end": step action slot (action 0-7 skill, 8 nuke)
# source fb20435ed40938b3
# won at step 3286 with 288 seconds left; ends at step 4752 with 202 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
74 1 0
106 1 1
138 1 2
170 1 3
644 0 0
676 0 1
708 0 2
740 0 3
1102 7 0
1668 5 0
4379 8 0
