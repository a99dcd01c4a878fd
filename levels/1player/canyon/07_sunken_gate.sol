# Solution of "Sunken Gate": step action slot (action 0-7 skill, 8 nuke)
# source 8377c2f4177a03a9
# won at step 802 with 134 seconds left
116 6 0
529 7 0
