# Solution of "The long way": step action slot (action 0-7 skill, 8 nuke)
# source 545ac1e2e2cca384
# won at step 1117 with 116 seconds left
116 5 0
295 7 0
529 4 0
