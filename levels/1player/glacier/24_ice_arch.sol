# Solution of "Ice arch": step action slot (action 0-7 skill, 8 nuke)
# source 866e5e4742a02a78
# won at step 5889 with 255 seconds left; ends at step 6061 with 245 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
199 3 1
430 4 0
1010 6 0
3232 4 0
3352 2 1
