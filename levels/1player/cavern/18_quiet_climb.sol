# Solution of "Quiet Climb": step action slot (action 0-7 skill, 8 nuke)
# source b930162fb890583f
# won at step 1113 with 116 seconds left
43 0 0
148 4 0
314 5 1
371 5 0
477 6 0
