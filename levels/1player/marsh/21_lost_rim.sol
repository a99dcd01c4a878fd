# Solution of "Lost Rim": step action slot (action 0-7 skill, 8 nuke)
# source c09e282912a43c9e
# won at step 1274 with 107 seconds left
102 6 0
510 2 0
729 4 1
