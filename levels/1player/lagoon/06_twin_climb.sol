# Solution of "Twin Climb": step action slot (action 0-7 skill, 8 nuke)
# source e511204f6859afe9
# won at step 2431 with 99 seconds left
37 2 0
376 4 1
646 2 1
1444 7 2
