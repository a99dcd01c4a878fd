# Solution of "Short Climb": step action slot (action 0-7 skill, 8 nuke)
# source 150b0fa0b910303b
# won at step 1311 with 104 seconds left
43 0 0
181 4 0
405 5 1
427 4 0
630 4 0
