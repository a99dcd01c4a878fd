# Solution of "Rapids": step action slot (action 0-7 skill, 8 nuke)
# source a0fb2825be91e585
# won at step 2673 with 264 seconds left; ends at step 2858 with 253 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
303 3 1
321 4 0
637 5 0
812 4 0
1178 4 0
1372 2 1
