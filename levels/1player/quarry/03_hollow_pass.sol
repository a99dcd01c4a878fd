# Solution of "Hollow Pass": step action slot (action 0-7 skill, 8 nuke)
# source 7c1d93304ccd4f96
# won at step 663 with 83 seconds left
37 1 0
65 1 1
93 1 2
121 1 3
149 1 4
177 1 5
205 1 6
233 1 7
261 1 8
289 1 9
305 4 0
317 1 10
345 1 11
373 1 12
401 1 13
