# Solution of "Long Chute": step action slot (action 0-7 skill, 8 nuke)
# source f9ad3c8a336b6f70
# won at step 1111 with 56 seconds left
42 0 0
69 0 1
98 0 2
125 0 3
154 0 4
181 0 5
210 0 6
237 0 7
263 2 0
266 0 8
293 0 9
322 0 10
349 0 11
378 0 12
405 0 13
434 0 14
461 0 15
478 7 1
490 0 16
517 0 17
546 0 18
573 0 19
602 0 20
641 5 1
