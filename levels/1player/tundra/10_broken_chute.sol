# Solution of "Broken Chute": step action slot (action 0-7 skill, 8 nuke)
# source c633a1db54422d29
# won at step 1452 with 96 seconds left
46 0 0
155 4 0
384 4 0
605 4 0
844 4 0
1016 5 1
