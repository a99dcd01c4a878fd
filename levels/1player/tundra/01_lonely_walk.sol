# Solution of "Lonely Walk": step action slot (action 0-7 skill, 8 nuke)
# source 5062ea48b1582934
# won at step 1124 with 115 seconds left
76 0 0
216 4 0
377 5 1
520 7 0
721 7 0
