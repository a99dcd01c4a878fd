# Solution of "Long Gate": step action slot (action 0-7 skill, 8 nuke)
# source 7d314b73b6bf82b0
# won at step 903 with 128 seconds left
43 0 0
65 0 1
87 0 2
109 0 3
131 0 4
153 0 5
175 0 6
182 5 0
197 0 7
219 0 8
233 5 0
241 0 9
263 0 10
285 0 11
307 0 12
328 7 0
329 0 13
351 0 14
373 0 15
395 0 16
417 0 17
439 0 18
515 5 0
