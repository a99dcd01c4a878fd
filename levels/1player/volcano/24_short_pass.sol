# Solution of "Short Pass": step action slot (action 0-7 skill, 8 nuke)
# source 62bdf3796f017219
# won at step 1279 with 46 seconds left
41 0 0
183 4 0
436 4 0
673 5 1
693 5 0
831 5 0
967 5 0
