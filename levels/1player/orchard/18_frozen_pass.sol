# Solution of "Frozen Pass": step action slot (action 0-7 skill, 8 nuke)
# source 8509937e1cb408f8
# won at step 947 with 66 seconds left
80 7 0
322 5 0
433 2 0
