# Solution of "High Pass": step action slot (action 0-7 skill, 8 nuke)
# source 14aca20241c5a94c
# won at step 683 with 141 seconds left
72 0 0
201 4 0
374 5 1
465 5 0
