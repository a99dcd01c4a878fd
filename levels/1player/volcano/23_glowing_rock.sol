# Solution of "Glowing rock": step action slot (action 0-7 skill, 8 nuke)
# source 2c631295967b4353
# won at step 3024 with 124 seconds left; ends at step 3059 with 122 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
59 0 0
393 4 0
837 6 0
1516 4 0
1594 7 1
