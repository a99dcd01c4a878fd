# Solution of "Lost Gap": step action slot (action 0-7 skill, 8 nuke)
# source 9d5eb3b69c298742
# won at step 1116 with 116 seconds left
150 5 0
258 7 0
409 4 0
651 5 0
