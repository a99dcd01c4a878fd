# Solution of "Shifting Crossing": step action slot (action 0-7 skill, 8 nuke)
# source ea57219d12ae7576
# won at step 552 with 149 seconds left
37 1 0
68 1 1
99 1 2
130 1 3
161 1 4
192 1 5
223 1 6
254 1 7
260 5 0
285 1 8
316 1 9
347 1 10
378 1 11
