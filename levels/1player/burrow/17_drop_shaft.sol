# Solution of "Drop shaft": step action slot (action 0-7 skill, 8 nuke)
# source fd6b5b9a6ab778d3
# won at step 1616 with 87 seconds left; ends at step 1710 with 81 seconds left; narrowest action window 78 steps; trials won 20 and 20 of 20
78 1 0
86 1 1
144 1 2
170 1 3
190 1 4
249 1 5
272 1 6
349 1 8
352 1 7
370 1 9
409 1 10
931 7 0
