# Solution of "Restless Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 24d6b0a8b320c165
# won at step 615 with 145 seconds left
74 0 0
105 0 1
136 0 2
167 0 3
180 6 0
198 0 4
229 0 5
260 0 6
291 0 7
322 0 8
353 0 9
384 0 10
415 0 11
446 0 12
474 5 0
477 0 13
