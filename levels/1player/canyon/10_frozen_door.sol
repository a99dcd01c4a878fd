# Solution of "Frozen Door": step action slot (action 0-7 skill, 8 nuke)
# source 4f35ae6e7a8fc310
# won at step 1160 with 113 seconds left
47 3 0
204 6 1
758 7 1
1448 8 0
