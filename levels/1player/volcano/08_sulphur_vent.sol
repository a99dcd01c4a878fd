# Solution of "Sulphur vent": step action slot (action 0-7 skill, 8 nuke)
# source 40ac83c59ab2f443
# won at step 2858 with 133 seconds left; ends at step 2887 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
322 7 0
645 7 0
952 4 0
1350 6 0
1400 2 1
