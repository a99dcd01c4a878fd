# Solution of "Shifting Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 3ace9db3f85efcdd
# won at step 636 with 84 seconds left
37 1 0
68 1 1
99 1 2
130 1 3
161 1 4
192 1 5
223 1 6
254 1 7
285 1 8
310 5 0
316 1 9
347 1 10
378 1 11
