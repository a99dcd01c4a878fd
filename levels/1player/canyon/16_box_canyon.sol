# Solution of "Box canyon": step action slot (action 0-7 skill, 8 nuke)
# source 763fbfb054c97572
# won at step 1973 with 126 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
99 0 0
106 0 1
163 0 2
188 0 3
249 0 4
283 0 5
307 0 6
328 0 7
332 0 8
411 0 9
437 0 10
475 0 11
518 0 12
539 0 13
570 0 14
622 0 15
659 0 16
689 0 17
722 7 0
1174 5 0
