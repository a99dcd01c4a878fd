# Solution of "Mulberry": step action slot (action 0-7 skill, 8 nuke)
# source 29a73b7bb911f027
# won at step 3199 with 173 seconds left; ends at step 3228 with 172 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
142 3 1
380 4 0
827 7 0
1135 6 0
1650 6 0
1710 2 1
