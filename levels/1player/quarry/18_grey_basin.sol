# Solution of "Grey Basin": step action slot (action 0-7 skill, 8 nuke)
# source afd6ea3058dfb87f
# won at step 511 with 92 seconds left
45 0 0
156 4 0
332 5 1
