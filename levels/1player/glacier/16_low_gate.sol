# Solution of "Low Gate": step action slot (action 0-7 skill, 8 nuke)
# source c38656720be77338
# won at step 580 with 147 seconds left
86 6 0
405 5 0
