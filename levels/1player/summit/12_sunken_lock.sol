# Solution of "Sunken Lock": step action slot (action 0-7 skill, 8 nuke)
# source 1a1b7c390bf10cf8
# won at step 1421 with 98 seconds left
74 0 0
101 0 1
128 0 2
155 0 3
182 0 4
209 0 5
221 4 0
236 0 6
263 0 7
290 0 8
317 0 9
344 0 10
371 0 11
398 0 12
425 0 13
450 4 0
452 0 14
479 0 15
506 0 16
533 0 17
560 0 18
685 4 0
976 6 0
1673 8 0
