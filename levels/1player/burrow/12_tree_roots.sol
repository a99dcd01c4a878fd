# Solution of "Tree roots": step action slot (action 0-7 skill, 8 nuke)
# source 745c22e9666b6315
# won at step 769 with 76 seconds left
42 0 0
235 4 0
357 5 1
552 5 0
