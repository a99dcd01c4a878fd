# Solution of "Frozen Walk": step action slot (action 0-7 skill, 8 nuke)
# source 2449d3d962b7edf7
# won at step 853 with 131 seconds left
47 3 0
219 7 1
388 5 1
1159 8 0
