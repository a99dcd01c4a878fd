# Solution of "Hollow Steps": step action slot (action 0-7 skill, 8 nuke)
# source 5b69d323fc7095f1
# won at step 1080 with 58 seconds left
42 0 0
75 0 1
110 0 2
143 0 3
178 0 4
211 0 5
246 0 6
263 7 0
279 0 7
314 0 8
347 0 9
382 0 10
415 0 11
443 6 0
450 0 12
483 0 13
518 0 14
551 0 15
586 0 16
619 0 17
793 5 0
