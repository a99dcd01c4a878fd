# Solution of "Molten run": step action slot (action 0-7 skill, 8 nuke)
# source 49b15cd0f5a9ef07
# won at step 2873 with 133 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
398 4 0
919 6 0
1355 4 0
1417 7 1
