# Solution of "Wild Gate": step action slot (action 0-7 skill, 8 nuke)
# source 50e67357ec86c19d
# won at step 1356 with 162 seconds left
149 4 0
400 7 0
582 4 0
791 4 0
