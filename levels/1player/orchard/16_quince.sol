# Solution of "Quince": step action slot (action 0-7 skill, 8 nuke)
# source 4200181e1f9cdd2d
# won at step 2444 with 98 seconds left; narrowest action window 77 steps; trials won 20 and 20 of 20
54 0 0
89 0 1
124 0 2
159 0 3
194 0 4
229 0 5
264 0 6
299 0 7
334 0 8
369 0 9
404 0 10
439 0 11
474 0 12
509 0 13
544 0 14
579 0 15
611 7 0
614 0 16
649 0 17
684 0 18
719 0 19
998 6 0
1558 5 0
