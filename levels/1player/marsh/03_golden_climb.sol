# Solution of "Golden Climb": step action slot (action 0-7 skill, 8 nuke)
# source 8d86818d080b9723
# won at step 849 with 132 seconds left
181 4 0
449 7 0
