# Solution of "Frozen Rim": step action slot (action 0-7 skill, 8 nuke)
# source 5477e6c42b18d6f6
# won at step 1363 with 101 seconds left
78 7 0
261 4 0
473 4 0
709 7 0
