# Solution of "The long traverse": step action slot (action 0-7 skill, 8 nuke)
# source 4e546e4365171866
# won at step 3408 with 161 seconds left; ends at step 3471 with 157 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
130 3 1
195 4 0
562 6 0
852 4 0
1219 6 0
1509 4 0
1832 4 0
2030 2 1
