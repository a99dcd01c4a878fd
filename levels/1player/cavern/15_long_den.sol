# Solution of "Long Den": step action slot (action 0-7 skill, 8 nuke)
# source 05f1ff7aeb6760ab
# won at step 1315 with 44 seconds left
139 5 0
321 7 0
546 6 0
952 5 0
