# Solution of "Hidden Gap": step action slot (action 0-7 skill, 8 nuke)
# source eb3007e57771bb63
# won at step 1098 with 57 seconds left
49 3 0
192 7 1
395 6 1
782 5 1
1362 8 0
