# Solution of "Silent Bend": step action slot (action 0-7 skill, 8 nuke)
# source 957241ae9526a415
# won at step 771 with 136 seconds left
72 0 0
197 4 0
420 5 1
466 7 0
