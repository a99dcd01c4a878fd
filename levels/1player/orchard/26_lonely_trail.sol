# Solution of "Lonely Trail": step action slot (action 0-7 skill, 8 nuke)
# source b41349c7359bddb2
# won at step 1369 with 101 seconds left
161 6 0
511 7 0
715 2 0
