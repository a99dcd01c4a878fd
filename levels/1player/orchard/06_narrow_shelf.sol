# Solution of "Narrow Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 53e081e09dd049a5
# won at step 735 with 78 seconds left
44 0 0
72 0 1
100 0 2
128 0 3
156 0 4
184 0 5
185 5 0
212 0 6
240 0 7
268 0 8
296 0 9
310 5 0
324 0 10
352 0 11
380 0 12
408 0 13
436 0 14
464 0 15
