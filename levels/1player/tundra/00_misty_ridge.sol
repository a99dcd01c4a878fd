# Solution of "Misty Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 8f0d72130b15039c
# won at step 1157 with 114 seconds left
50 3 0
158 7 1
330 6 1
808 4 1
1409 8 0
