# Solution of "Bitter Walk": step action slot (action 0-7 skill, 8 nuke)
# source cbfa5074d88e2387
# won at step 647 with 144 seconds left
42 0 0
160 4 0
314 5 1
410 7 0
