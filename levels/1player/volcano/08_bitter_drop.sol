# Solution of "Bitter Drop": step action slot (action 0-7 skill, 8 nuke)
# source d9d6c1ee946fd273
# won at step 1650 with 85 seconds left
59 2 0
431 7 1
595 4 1
855 6 1
1253 5 1
