# Solution of "Restless Door": step action slot (action 0-7 skill, 8 nuke)
# source 8d4b976741c72371
# won at step 951 with 186 seconds left
46 0 0
80 0 1
114 0 2
148 0 3
182 0 4
212 7 0
216 0 5
250 0 6
284 0 7
318 0 8
352 0 9
386 0 10
392 6 0
420 0 11
454 0 12
488 0 13
522 0 14
556 0 15
