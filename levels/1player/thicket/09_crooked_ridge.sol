# Solution of "Crooked Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 3a11029efdea467f
# won at step 1064 with 119 seconds left
41 0 0
189 4 0
433 4 0
680 5 0
691 5 1
