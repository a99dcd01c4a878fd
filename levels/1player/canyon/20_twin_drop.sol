# Solution of "Twin Drop": step action slot (action 0-7 skill, 8 nuke)
# source 6e9dca370da04ad4
# won at step 813 with 74 seconds left
45 0 0
186 4 0
422 5 1
494 4 0
