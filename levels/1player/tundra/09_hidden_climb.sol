# Solution of "Hidden Climb": step action slot (action 0-7 skill, 8 nuke)
# source 47058d9a4ac5ecd5
# won at step 763 with 137 seconds left
47 3 0
124 5 1
188 7 1
314 5 1
387 5 1
1035 8 0
