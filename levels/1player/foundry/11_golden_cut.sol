# Solution of "Golden Cut": step action slot (action 0-7 skill, 8 nuke)
# source 65cc94edd743b9a1
# won at step 908 with 68 seconds left
43 0 0
63 0 1
85 0 2
105 0 3
127 0 4
147 0 5
169 0 6
189 0 7
211 0 8
231 0 9
233 4 0
253 0 10
273 0 11
295 0 12
315 0 13
337 0 14
357 0 15
379 0 16
488 7 0
729 7 0
