# Solution of "High Door": step action slot (action 0-7 skill, 8 nuke)
# source f85437f0cea5c089
# won at step 724 with 79 seconds left
67 2 0
320 5 1
