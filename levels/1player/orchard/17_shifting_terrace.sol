# Solution of "Shifting Terrace": step action slot (action 0-7 skill, 8 nuke)
# source d1e95f2adcd21d25
# won at step 881 with 70 seconds left
130 5 0
315 2 0
