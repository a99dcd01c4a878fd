# Solution of "Steep Climb": step action slot (action 0-7 skill, 8 nuke)
# source 31b87367facf1cd1
# won at step 982 with 124 seconds left
47 3 0
174 4 1
444 4 1
1323 8 0
