# Solution of "Silent Crossing": step action slot (action 0-7 skill, 8 nuke)
# source a3aa8673d30bdd0a
# won at step 1539 with 31 seconds left
72 7 0
268 5 0
369 6 0
764 6 0
1134 4 0
