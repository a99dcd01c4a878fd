# Solution of "Lost Cut": step action slot (action 0-7 skill, 8 nuke)
# source 5735c24c1f04b2af
# won at step 1093 with 117 seconds left
72 0 0
180 4 0
351 5 1
473 4 0
