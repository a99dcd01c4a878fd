# Solution of "Crooked Den": step action slot (action 0-7 skill, 8 nuke)
# source f404cbb2be835caa
# won at step 961 with 65 seconds left
75 0 0
105 0 2
114 0 1
135 0 4
144 0 3
165 0 6
174 0 5
195 0 8
204 0 7
225 0 10
234 0 9
255 0 12
261 7 0
264 0 11
285 0 14
294 0 13
315 0 16
324 0 15
345 0 18
354 0 17
384 0 19
415 5 0
565 7 0
748 5 0
