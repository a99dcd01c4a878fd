# Solution of "Bitter Climb": step action slot (action 0-7 skill, 8 nuke)
# source 4031982256a20f23
# won at step 941 with 126 seconds left
75 0 0
198 4 0
481 4 0
644 5 1
