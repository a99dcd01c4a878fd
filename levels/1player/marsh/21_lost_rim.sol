# Solution of "Lost Rim": step action slot (action 0-7 skill, 8 nuke)
# source db15f15ca2acbc04
# won at step 1066 with 59 seconds left
132 6 0
584 2 0
