# Solution of "Last Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 8e0262c9cfcd3dc6
# won at step 1941 with 67 seconds left
153 4 0
379 6 0
764 2 0
1237 6 1
