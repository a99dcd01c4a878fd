# Solution of "Trap on the track": step action slot (action 0-7 skill, 8 nuke)
# source c693fbc29bcbe502
# won at step 541 with 150 seconds left
76 0 0
173 4 0
373 5 1
