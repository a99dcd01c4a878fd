# Solution of "Short Stair": step action slot (action 0-7 skill, 8 nuke)
# source 23993c2ceb607a96
# won at step 1059 with 119 seconds left
45 0 0
181 4 0
454 4 0
642 5 1
717 4 0
