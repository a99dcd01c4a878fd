# Solution of "Blue hole": step action slot (action 0-7 skill, 8 nuke)
# source 974cfb77eafba20c
# won at step 2039 with 122 seconds left; ends at step 2134 with 116 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
78 1 0
136 1 2
141 1 1
192 1 4
212 1 3
233 1 5
261 1 6
293 1 7
344 1 8
389 1 9
449 1 11
457 1 10
502 1 12
538 1 14
541 4 0
554 1 13
623 1 15
652 1 17
670 1 16
728 1 18
769 1 19
819 1 20
854 1 21
1007 7 0
1623 2 1
