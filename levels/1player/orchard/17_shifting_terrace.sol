# Solution of "Shifting Terrace": step action slot (action 0-7 skill, 8 nuke)
# source c2e91f2e09c905db
# won at step 1684 with 83 seconds left
130 5 0
315 2 0
733 7 1
