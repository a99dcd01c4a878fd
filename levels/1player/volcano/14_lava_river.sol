# Solution of "Lava river": step action slot (action 0-7 skill, 8 nuke)
# source 6baf1761cd70decd
# won at step 3295 with 288 seconds left; ends at step 3480 with 277 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
441 3 1
524 4 0
890 4 0
1256 4 0
1602 4 0
1803 2 1
