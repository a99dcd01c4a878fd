# Solution of "Last Spur": step action slot (action 0-7 skill, 8 nuke)
# source 7ddff9ad4fe206a6
# won at step 630 with 145 seconds left
133 4 0
386 7 0
