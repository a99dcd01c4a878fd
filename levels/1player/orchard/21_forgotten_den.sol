# Solution of "Forgotten Den": step action slot (action 0-7 skill, 8 nuke)
# source 4cc2d113d5b5c310
# won at step 1526 with 92 seconds left
42 0 0
213 4 0
390 5 1
521 6 0
880 6 0
