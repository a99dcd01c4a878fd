# Solution of "Twin Channel": step action slot (action 0-7 skill, 8 nuke)
# source 352716c155c35e45
# won at step 783 with 76 seconds left
45 0 0
220 4 0
404 5 1
523 5 0
