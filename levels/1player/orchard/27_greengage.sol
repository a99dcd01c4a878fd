# Solution of "Greengage": step action slot (action 0-7 skill, 8 nuke)
# source b5255ed08a099767
# won at step 2853 with 134 seconds left; ends at step 2884 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
115 3 1
336 4 0
817 4 0
1320 6 0
1380 2 1
