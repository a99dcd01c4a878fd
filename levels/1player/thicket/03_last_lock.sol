# Solution of "Last Lock": step action slot (action 0-7 skill, 8 nuke)
# source 3ec5a492699f80ad
# won at step 848 with 72 seconds left
43 0 0
73 0 1
105 0 2
135 0 3
167 0 4
197 0 5
229 0 6
232 6 0
259 0 7
291 0 8
321 0 9
