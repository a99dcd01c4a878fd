# Solution of "Twin Channel": step action slot (action 0-7 skill, 8 nuke)
# source 72c50e648baefd60
# won at step 662 with 143 seconds left
75 0 0
208 4 0
441 5 1
