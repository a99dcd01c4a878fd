# Solution of "Twin Trail": step action slot (action 0-7 skill, 8 nuke)
# source 500dfb12413483b2
# won at step 925 with 67 seconds left
75 0 0
230 4 0
423 5 1
494 5 0
580 2 0
