# Solution of "Lonely Drop": step action slot (action 0-7 skill, 8 nuke)
# source 9eb0e964e8f025d4
# won at step 1007 with 182 seconds left
118 6 0
480 7 0
610 4 0
