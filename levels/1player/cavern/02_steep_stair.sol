# Solution of "Steep Stair": step action slot (action 0-7 skill, 8 nuke)
# source 72e218d68d9505b1
# won at step 1783 with 77 seconds left
45 7 0
292 2 0
587 6 1
879 5 1
1064 7 1
