# Solution of "Stalactites": step action slot (action 0-7 skill, 8 nuke)
# source 2690687dd96f6845
# won at step 2759 with 139 seconds left; ends at step 2795 with 137 seconds left; narrowest action window 76 steps; trials won 20 and 20 of 20
138 3 1
581 7 0
1140 6 0
1211 2 1
