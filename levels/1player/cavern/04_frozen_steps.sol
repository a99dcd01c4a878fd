# Solution of "Frozen Steps": step action slot (action 0-7 skill, 8 nuke)
# source 2ad118e0a21362da
# won at step 1285 with 106 seconds left
49 3 0
131 4 1
342 4 1
567 5 1
600 6 1
1537 8 0
