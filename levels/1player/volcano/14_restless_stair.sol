# Solution of "Restless Stair": step action slot (action 0-7 skill, 8 nuke)
# source 53ac1030ef685bc2
# won at step 1317 with 104 seconds left
49 3 0
120 5 1
167 5 1
217 6 1
662 7 1
841 4 1
1569 8 0
