# Solution of "Rusty Pass": step action slot (action 0-7 skill, 8 nuke)
# source f158bb023cab8621
# won at step 1091 with 57 seconds left
76 0 0
96 0 1
116 0 2
136 0 3
156 0 4
176 0 5
196 0 6
216 0 7
236 0 8
256 0 9
276 0 10
293 7 0
296 0 11
316 0 12
336 0 13
356 0 14
376 0 15
396 0 16
416 0 17
436 0 18
456 0 19
457 4 0
476 0 20
750 2 0
