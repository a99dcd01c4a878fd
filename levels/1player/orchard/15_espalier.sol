# Solution of "Espalier": step action slot (action 0-7 skill, 8 nuke)
# source 926c1c0658802bdc
# won at step 2679 with 144 seconds left; ends at step 2704 with 143 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
107 3 1
297 4 0
739 6 0
790 2 1
1693 2 2
2079 6 0
