# Solution of "Stop right there": step action slot (action 0-7 skill, 8 nuke)
# source cc5e097e0e12f7c6
# won at step 247 with 47 seconds left
46 3 0
537 8 0
