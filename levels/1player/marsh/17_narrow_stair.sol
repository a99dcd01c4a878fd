# Solution of "Narrow Stair": step action slot (action 0-7 skill, 8 nuke)
# source 71deaddb72c6686f
# won at step 798 with 135 seconds left
113 6 0
439 6 0
