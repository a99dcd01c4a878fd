# Solution of "Wild Bend": step action slot (action 0-7 skill, 8 nuke)
# source fa4155878013fb98
# won at step 608 with 86 seconds left
73 0 0
110 0 1
147 0 2
184 0 3
205 5 0
221 0 4
258 0 5
295 0 6
332 0 7
369 0 8
406 0 9
443 0 10
480 0 11
517 0 12
554 0 13
