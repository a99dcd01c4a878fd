# Solution of "Twin Gap": step action slot (action 0-7 skill, 8 nuke)
# source df0036e531b8d562
# won at step 1726 with 140 seconds left
37 2 0
425 5 1
610 2 1
932 7 2
1176 5 2
