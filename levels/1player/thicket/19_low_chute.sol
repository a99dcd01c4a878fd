# Solution of "Low Chute": step action slot (action 0-7 skill, 8 nuke)
# source a42c963eebe012da
# won at step 628 with 145 seconds left
165 5 0
250 7 0
