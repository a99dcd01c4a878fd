# Solution of "Deep warren": step action slot (action 0-7 skill, 8 nuke)
# source b7129e54a36697bf
# won at step 931 with 127 seconds left
78 7 0
333 5 0
479 7 0
