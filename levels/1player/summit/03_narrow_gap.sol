# Solution of "Narrow Gap": step action slot (action 0-7 skill, 8 nuke)
# source 133426ec09a8de87
# won at step 779 with 76 seconds left
75 0 0
115 0 2
119 0 1
155 0 4
159 0 3
195 0 6
199 0 5
235 0 8
238 5 0
239 0 7
275 0 10
279 0 9
315 0 12
316 5 0
319 0 11
355 0 14
359 0 13
395 0 16
399 0 15
429 4 0
