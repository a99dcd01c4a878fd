# Solution of "Russet": step action slot (action 0-7 skill, 8 nuke)
# source d8da2c75069d5242
# won at step 3055 with 122 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
401 4 0
893 6 0
1546 7 0
1608 7 1
