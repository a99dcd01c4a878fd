# Solution of "Lonely Stair": step action slot (action 0-7 skill, 8 nuke)
# source c132282e115d1724
# won at step 781 with 76 seconds left
37 2 0
523 7 1
1033 8 0
