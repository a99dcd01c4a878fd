# Solution of "Windy Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 261c5f439545e9cf
# won at step 1416 with 98 seconds left
37 2 0
448 7 1
632 7 1
809 5 1
895 5 1
