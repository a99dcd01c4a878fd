# Solution of "Molten run": step action slot (action 0-7 skill, 8 nuke)
# source 7ed22bb0ea962a58
# won at step 2742 with 140 seconds left; ends at step 2777 with 138 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
398 4 0
997 7 0
1209 4 0
1277 7 1
