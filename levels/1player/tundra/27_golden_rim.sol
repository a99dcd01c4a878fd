# Solution of "Golden Rim": step action slot (action 0-7 skill, 8 nuke)
# source a36e9ff5e3ec459b
# won at step 1802 with 16 seconds left
47 3 0
176 6 1
658 6 1
1030 5 1
1099 2 1
2054 8 0
