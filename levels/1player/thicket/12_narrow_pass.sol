# Solution of "Narrow Pass": step action slot (action 0-7 skill, 8 nuke)
# source 80ea206b1af5dbe0
# won at step 841 with 72 seconds left
73 0 0
112 0 1
151 0 2
190 0 3
229 0 4
256 6 0
268 0 5
307 0 6
346 0 7
385 0 8
424 0 9
463 0 10
502 0 11
541 0 12
580 0 13
619 0 14
