# Solution of "Butte": step action slot (action 0-7 skill, 8 nuke)
# source 33a4b2d997388197
# won at step 1988 with 125 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
64 0 0
99 0 1
134 0 2
169 0 3
204 0 4
239 0 5
274 0 6
309 0 7
344 0 8
379 0 9
414 0 10
449 0 11
484 0 12
519 0 13
554 0 14
589 0 15
624 0 16
694 4 0
1225 5 0
