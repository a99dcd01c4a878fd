# Solution of "Crooked Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 2349f7f3b3f209f8
# won at step 1008 with 62 seconds left
158 7 0
409 7 0
577 5 0
