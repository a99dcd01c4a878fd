# Solution of "Tangled Bend": step action slot (action 0-7 skill, 8 nuke)
# source 1a3bf22186049016
# won at step 1257 with 108 seconds left
48 3 0
191 6 1
697 7 1
952 2 1
1516 8 0
