# Solution of "Low Way": step action slot (action 0-7 skill, 8 nuke)
# source 9c2d38614feda03b
# won at step 2073 with 60 seconds left
77 7 0
310 4 0
589 7 0
806 7 0
1004 4 0
1299 4 0
