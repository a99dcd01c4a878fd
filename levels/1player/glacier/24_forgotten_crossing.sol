# Solution of "Forgotten Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 07b4ff3b7191ecce
# won at step 1548 with 151 seconds left
41 0 0
202 4 0
347 5 1
509 4 0
746 4 0
