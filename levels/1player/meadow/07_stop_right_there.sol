# Solution of "Stop right there": step action slot (action 0-7 skill, 8 nuke)
# source 60b6c80569a86f4c
# won at step 247 with 107 seconds left
46 3 0
537 8 0
