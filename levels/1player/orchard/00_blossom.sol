# Solution of "Blossom": step action slot (action 0-7 skill, 8 nuke)
# source 2d57624e220e4730
# won at step 2639 with 146 seconds left; ends at step 2677 with 144 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
140 3 1
508 4 0
1153 7 0
1181 2 1
