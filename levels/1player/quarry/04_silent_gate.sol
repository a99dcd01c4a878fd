# Solution of "Silent Gate": step action slot (action 0-7 skill, 8 nuke)
# source add98bf67aae7455
# won at step 747 with 138 seconds left
47 3 0
184 7 1
376 7 1
1095 8 0
