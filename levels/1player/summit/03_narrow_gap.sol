# Solution of "Narrow Gap": step action slot (action 0-7 skill, 8 nuke)
# source 19f0e4f94ff7d04b
# won at step 738 with 138 seconds left
75 0 0
115 0 2
119 0 1
155 0 4
159 0 3
195 0 6
199 0 5
218 5 0
235 0 8
239 0 7
265 5 0
275 0 10
279 0 9
315 0 12
319 0 11
340 7 0
355 0 14
359 0 13
395 0 16
399 0 15
