# Solution of "Grey Ridge": step action slot (action 0-7 skill, 8 nuke)
# source cd6b5a0e6a18043e
# won at step 1506 with 93 seconds left
43 0 0
207 4 0
460 4 0
621 5 1
746 6 0
1088 6 0
