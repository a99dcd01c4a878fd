# Solution of "Twin Door": step action slot (action 0-7 skill, 8 nuke)
# source 218da11b114a41fb
# won at step 806 with 134 seconds left
37 1 0
54 1 1
71 1 2
88 1 3
105 1 4
122 1 5
139 1 6
156 1 7
173 1 8
190 1 9
207 1 10
223 5 0
224 1 11
241 1 12
258 1 13
275 1 14
292 1 15
309 1 16
326 1 17
332 5 0
343 1 18
360 1 19
456 5 0
