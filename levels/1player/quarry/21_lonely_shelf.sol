# Solution of "Lonely Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 0aada2d560ee2044
# won at step 854 with 71 seconds left
37 1 0
75 1 1
113 1 2
151 1 3
189 1 4
227 1 5
265 1 6
289 5 0
303 1 7
341 1 8
360 4 0
379 1 9
417 1 10
455 1 11
493 1 12
531 1 13
569 1 14
607 1 15
