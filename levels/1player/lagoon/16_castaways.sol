# Solution of "Castaways": step action slot (action 0-7 skill, 8 nuke)
# source 5428e3447fd38a43
# won at step 2939 with 249 seconds left; ends at step 2964 with 247 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
69 1 1
77 1 0
135 1 2
167 1 3
199 1 4
231 1 5
263 1 6
295 1 7
1075 4 0
