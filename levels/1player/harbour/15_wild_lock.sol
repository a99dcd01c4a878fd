# Solution of "Wild Lock": step action slot (action 0-7 skill, 8 nuke)
# source 6c8484456c891490
# won at step 525 with 91 seconds left
167 4 0
