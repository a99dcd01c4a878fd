# Solution of "Rock squeeze": step action slot (action 0-7 skill, 8 nuke)
# source 243d823c8d23fd5f
# won at step 2885 with 132 seconds left; ends at step 2920 with 130 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
422 4 0
928 7 0
1352 6 0
1413 7 1
