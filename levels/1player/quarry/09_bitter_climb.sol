# Solution of "Bitter Climb": step action slot (action 0-7 skill, 8 nuke)
# source 1d5ae395e6a21282
# won at step 897 with 129 seconds left
75 0 0
181 4 0
433 4 0
644 5 1
