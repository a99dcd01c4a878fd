# Solution of "Drop shaft": step action slot (action 0-7 skill, 8 nuke)
# source 035410570c302e1e
# won at step 679 with 82 seconds left
37 1 0
72 1 1
107 1 2
142 1 3
177 1 4
212 1 5
247 1 6
282 1 7
298 7 0
317 1 8
352 1 9
