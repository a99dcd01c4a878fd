# Solution of "Rusty Pass": step action slot (action 0-7 skill, 8 nuke)
# source 80f69e6f31fcdee4
# won at step 1364 with 101 seconds left
76 0 0
106 0 1
136 0 2
166 0 3
196 0 4
226 0 5
256 0 6
286 0 7
293 7 0
316 0 8
346 0 9
376 0 10
406 0 11
436 0 12
457 4 0
466 0 13
496 0 14
526 0 15
556 0 16
586 0 17
616 0 18
646 0 19
750 2 0
810 5 1
