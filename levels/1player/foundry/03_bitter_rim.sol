# Solution of "Bitter Rim": step action slot (action 0-7 skill, 8 nuke)
# source 8bd4c0066cfee5a0
# won at step 879 with 70 seconds left
44 0 0
230 4 0
459 5 1
482 5 0
611 5 0
