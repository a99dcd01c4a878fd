# Solution of "Crooked Way": step action slot (action 0-7 skill, 8 nuke)
# source cdc8d596a7f23b19
# won at step 2331 with 164 seconds left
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
317 1 10
323 2 0
345 1 11
373 1 12
401 1 13
429 1 14
536 2 1
739 2 2
919 4 3
