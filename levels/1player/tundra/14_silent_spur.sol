# Solution of "Silent Spur": step action slot (action 0-7 skill, 8 nuke)
# source 3af21caeb6b10cfe
# won at step 1548 with 151 seconds left
46 0 0
162 4 0
391 4 0
626 4 0
881 4 0
1026 5 1
1117 5 0
