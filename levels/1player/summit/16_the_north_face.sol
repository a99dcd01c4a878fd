# Solution of "The north face": step action slot (action 0-7 skill, 8 nuke)
# source 11585f835dd82030
# won at step 2867 with 133 seconds left; ends at step 2968 with 127 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
404 3 1
449 4 0
759 4 0
1032 4 0
1305 4 0
1584 4 0
1779 2 1
