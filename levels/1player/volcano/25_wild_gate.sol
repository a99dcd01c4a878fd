# Solution of "Wild Gate": step action slot (action 0-7 skill, 8 nuke)
# source c463ed5f2183b5aa
# won at step 1549 with 30 seconds left
212 7 0
401 2 0
648 7 1
879 4 1
