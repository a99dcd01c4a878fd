# Solution of "Silent Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 0d94b92407c34ead
# won at step 1458 with 156 seconds left
72 7 0
247 6 0
567 5 0
665 4 0
935 7 0
