# Solution of "Golden Climb": step action slot (action 0-7 skill, 8 nuke)
# source 90087216e217cbbd
# won at step 1136 with 115 seconds left
240 2 0
441 6 1
783 6 1
