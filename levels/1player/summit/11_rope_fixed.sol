# Solution of "Rope fixed": step action slot (action 0-7 skill, 8 nuke)
# source 02bfc441a49a68fe
# won at step 1846 with 133 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
60 0 0
82 0 1
104 0 2
126 0 3
148 0 4
170 0 5
192 0 6
214 0 7
236 0 8
258 0 9
280 0 10
302 0 11
324 0 12
346 0 13
368 0 14
390 0 15
412 0 16
434 0 17
456 0 18
478 0 19
500 0 20
543 4 0
904 4 0
1112 2 1
