# Solution of "Deepest hall": step action slot (action 0-7 skill, 8 nuke)
# source ed86754749254be7
# won at step 3041 with 123 seconds left; ends at step 3076 with 121 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
87 0 0
398 7 0
758 6 0
1303 4 0
1583 7 0
1625 7 1
