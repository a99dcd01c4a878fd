# Solution of "Lost Gap": step action slot (action 0-7 skill, 8 nuke)
# source 3113cbd78f791b9a
# won at step 2120 with 57 seconds left
173 7 0
401 6 0
853 2 0
1217 2 1
