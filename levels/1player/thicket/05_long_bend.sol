# Solution of "Long Bend": step action slot (action 0-7 skill, 8 nuke)
# source 52c0918a1f695c0f
# won at step 818 with 73 seconds left
115 4 0
341 6 0
