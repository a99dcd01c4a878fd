# Solution of "Restless Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source f2198c9813faee7e
# won at step 895 with 69 seconds left
74 0 0
105 0 1
136 0 2
167 0 3
198 0 4
218 6 0
229 0 5
260 0 6
291 0 7
322 0 8
353 0 9
384 0 10
415 0 11
446 0 12
477 0 13
736 5 0
