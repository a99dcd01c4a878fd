# Solution of "Seashell": step action slot (action 0-7 skill, 8 nuke)
# source a105b8aa4ecd0bf6
# won at step 2750 with 140 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
59 0 0
384 4 0
822 6 0
1313 4 0
1375 7 1
