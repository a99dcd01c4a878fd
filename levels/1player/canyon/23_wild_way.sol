# Solution of "Wild Way": step action slot (action 0-7 skill, 8 nuke)
# source 26bbe25e540fd2e5
# won at step 928 with 67 seconds left
72 0 0
128 0 1
136 0 2
192 0 3
200 0 4
215 6 0
256 0 5
264 0 6
320 0 7
328 0 8
384 0 9
392 0 10
448 0 11
456 0 12
512 0 13
520 0 14
576 0 15
584 0 16
658 4 0
