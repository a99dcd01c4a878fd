# Solution of "Meltwater": step action slot (action 0-7 skill, 8 nuke)
# source 4535883e6356999e
# won at step 2756 with 139 seconds left; ends at step 2789 with 138 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
115 3 1
516 4 0
1156 6 0
1216 2 1
