# Solution of "Ice fall": step action slot (action 0-7 skill, 8 nuke)
# source e01ed58d6d924d56
# won at step 2297 with 106 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
81 1 0
111 1 1
146 1 2
181 1 3
216 1 4
251 1 5
286 1 6
321 1 7
356 1 8
391 1 9
426 1 10
461 1 11
496 1 12
531 1 13
566 1 14
601 1 15
636 1 16
787 7 0
1168 5 0
