# Solution of "Long Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 10bc3f5efea895d4
# won at step 1646 with 85 seconds left
50 3 0
144 2 1
691 6 2
1147 7 2
1318 5 2
1957 8 0
