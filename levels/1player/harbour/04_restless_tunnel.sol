# Solution of "Restless Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source a417923177e1c26d
# won at step 1761 with 138 seconds left
44 0 0
74 0 1
104 0 2
134 0 3
164 0 4
189 6 0
194 0 5
224 0 6
254 0 7
284 0 8
314 0 9
344 0 10
374 0 11
404 0 12
434 0 13
464 0 14
662 5 0
762 6 0
