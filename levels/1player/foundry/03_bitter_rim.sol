# Solution of "Bitter Rim": step action slot (action 0-7 skill, 8 nuke)
# source c040b704dbbd6229
# won at step 854 with 71 seconds left
44 0 0
230 4 0
457 5 1
482 5 0
