# Solution of "Silent Gate": step action slot (action 0-7 skill, 8 nuke)
# source 560db4328caba43d
# won at step 756 with 77 seconds left
47 3 0
207 5 1
327 7 1
1119 8 0
