# Solution of "High Steps": step action slot (action 0-7 skill, 8 nuke)
# source 471850729700c1a4
# won at step 1247 with 108 seconds left
37 2 0
422 4 1
668 5 1
