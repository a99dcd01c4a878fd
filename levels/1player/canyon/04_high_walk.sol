# Solution of "High Walk": step action slot (action 0-7 skill, 8 nuke)
# source 4b4e3eca770dd59a
# won at step 1255 with 168 seconds left
37 2 0
436 4 1
679 7 1
845 4 1
