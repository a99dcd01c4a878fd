# Solution of "Salt marsh": step action slot (action 0-7 skill, 8 nuke)
# source d96a455814c291da
# won at step 2344 with 104 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
78 1 0
98 1 1
133 1 2
168 1 3
203 1 4
238 1 5
273 1 6
308 1 7
343 1 8
378 1 9
413 1 10
448 1 11
483 1 12
518 1 13
553 1 14
588 1 15
610 4 0
623 1 16
658 1 17
693 1 18
728 1 19
763 1 20
1060 6 0
1683 5 0
