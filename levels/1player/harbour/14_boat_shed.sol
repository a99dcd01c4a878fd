# Solution of "Boat shed": step action slot (action 0-7 skill, 8 nuke)
# source 56e68dc17ce1cfea
# won at step 2890 with 132 seconds left; ends at step 2925 with 130 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
392 4 0
882 4 0
1398 5 0
1439 7 1
