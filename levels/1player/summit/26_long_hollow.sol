# Solution of "Long Hollow": step action slot (action 0-7 skill, 8 nuke)
# source f8ce9f1b622d8d80
# won at step 1027 with 121 seconds left
50 3 0
128 4 1
365 6 1
714 7 1
1279 8 0
