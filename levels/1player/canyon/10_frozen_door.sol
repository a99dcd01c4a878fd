# Solution of "Frozen Door": step action slot (action 0-7 skill, 8 nuke)
# source 145a3f2a32c41199
# won at step 812 with 134 seconds left
47 3 0
150 6 1
554 7 1
1092 8 0
