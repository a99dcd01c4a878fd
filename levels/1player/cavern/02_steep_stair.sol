# Solution of "Steep Stair": step action slot (action 0-7 skill, 8 nuke)
# source 4ed64412b8e9192c
# won at step 1112 with 116 seconds left
75 7 0
277 4 0
487 4 0
715 5 0
