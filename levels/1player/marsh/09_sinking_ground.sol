# Solution of "Sinking ground": step action slot (action 0-7 skill, 8 nuke)
# source e39e71bbd8a5e516
# won at step 2754 with 140 seconds left; ends at step 2783 with 138 seconds left; narrowest action window 63 steps; trials won 20 and 20 of 20
142 3 1
439 7 0
819 7 0
1196 6 0
1251 2 1
