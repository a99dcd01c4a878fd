# Solution of "Box canyon": step action slot (action 0-7 skill, 8 nuke)
# source b220ce29a156bb56
# won at step 1973 with 126 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
80 0 0
104 0 1
139 0 2
174 0 3
209 0 4
244 0 5
279 0 6
314 0 7
349 0 8
384 0 9
419 0 10
454 0 11
489 0 12
524 0 13
559 0 14
594 0 15
629 0 16
664 0 17
722 7 0
1174 5 0
