# Solution of "Tangled Terrace": step action slot (action 0-7 skill, 8 nuke)
# source fdaff691abe192a4
# won at step 1423 with 98 seconds left
48 3 0
203 6 1
667 4 1
897 5 1
1807 8 0
