# Solution of "Last Basin": step action slot (action 0-7 skill, 8 nuke)
# source 2a99701c42a851ba
# won at step 1091 with 117 seconds left
42 0 0
73 0 1
104 0 2
135 0 3
166 0 4
197 0 5
198 5 0
228 0 6
259 0 7
290 0 8
321 0 9
325 6 0
352 0 10
383 0 11
414 0 12
