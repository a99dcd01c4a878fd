# Solution of "Deeper still": step action slot (action 0-7 skill, 8 nuke)
# source f02d6ebab03907f7
# won at step 653 with 83 seconds left
222 7 0
427 7 0
