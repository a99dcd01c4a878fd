# Solution of "Grafting": step action slot (action 0-7 skill, 8 nuke)
# source 4b37f3114aba6c1d
# won at step 2829 with 135 seconds left; narrowest action window 86 steps; trials won 20 and 20 of 20
98 0 0
133 0 1
168 0 2
203 0 3
238 0 4
273 0 5
308 0 6
343 0 7
378 0 8
413 0 9
448 0 10
483 0 11
518 0 12
554 0 13
576 7 0
588 0 14
623 0 15
658 0 16
693 0 17
728 0 18
891 4 0
1305 5 0
