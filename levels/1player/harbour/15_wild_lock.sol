# Solution of "Wild Lock": step action slot (action 0-7 skill, 8 nuke)
# source 7e461054e33de863
# won at step 533 with 90 seconds left
149 4 0
