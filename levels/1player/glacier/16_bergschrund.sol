# Solution of "Bergschrund": step action slot (action 0-7 skill, 8 nuke)
# source cc630c319bc4577e
# won at step 2776 with 138 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
76 1 0
89 1 1
124 1 2
159 1 3
194 1 4
229 1 5
264 1 6
299 1 7
334 1 8
369 1 9
404 1 10
439 1 11
474 1 12
509 1 13
544 1 14
579 1 15
614 1 16
649 1 17
746 4 0
1270 5 0
