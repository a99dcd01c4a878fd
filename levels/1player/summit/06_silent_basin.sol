# Solution of "Silent Basin": step action slot (action 0-7 skill, 8 nuke)
# source bbc899854fe1e302
# won at step 1988 with 65 seconds left
80 7 0
297 6 0
759 2 0
1234 5 1
1314 5 1
