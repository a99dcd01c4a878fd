# Solution of "Sunken Crossing": step action slot (action 0-7 skill, 8 nuke)
# source eb9f9c225e9065e3
# won at step 644 with 144 seconds left
76 0 0
114 0 1
152 0 2
190 0 3
196 6 0
228 0 4
266 0 5
304 0 6
342 0 7
380 0 8
418 0 9
456 0 10
