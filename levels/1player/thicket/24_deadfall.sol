# Solution of "Deadfall": step action slot (action 0-7 skill, 8 nuke)
# source 63efdc43c6c6582b
# won at step 7156 with 361 seconds left; ends at step 7338 with 350 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
438 7 0
1422 7 1
2689 5 2
4825 4 3
