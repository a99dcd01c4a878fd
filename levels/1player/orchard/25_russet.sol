# Solution of "Russet": step action slot (action 0-7 skill, 8 nuke)
# source 873a3d02b34a05aa
# won at step 2368 with 162 seconds left; ends at step 3016 with 124 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
45 3 0
400 6 1
1146 7 1
1623 7 1
2648 8 0
