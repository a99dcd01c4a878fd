# Solution of "Long Spur": step action slot (action 0-7 skill, 8 nuke)
# source 610a8fc3fed97099
# won at step 1333 with 163 seconds left
47 3 0
153 4 1
365 6 1
739 4 1
977 7 1
1606 8 0
