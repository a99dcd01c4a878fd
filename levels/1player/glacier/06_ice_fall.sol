# Solution of "Ice fall": step action slot (action 0-7 skill, 8 nuke)
# source 55a50ed24e92f727
# won at step 2297 with 106 seconds left; ends at step 2439 with 98 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
78 1 0
138 1 1
193 1 2
219 1 3
256 1 4
261 1 5
266 1 6
306 1 7
349 1 8
380 1 9
433 1 10
455 1 11
486 1 12
567 1 13
578 1 14
630 1 15
678 1 16
787 7 0
1168 5 0
