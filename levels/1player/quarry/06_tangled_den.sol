# Solution of "Tangled Den": step action slot (action 0-7 skill, 8 nuke)
# source ea0d9ae3c3e646b8
# won at step 527 with 91 seconds left
196 7 0
