# Solution of "Windy Run": step action slot (action 0-7 skill, 8 nuke)
# source 9ddfe51d76728091
# won at step 729 with 79 seconds left
75 0 0
248 4 0
420 5 1
507 5 0
