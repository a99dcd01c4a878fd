# Solution of "Quiet Rim": step action slot (action 0-7 skill, 8 nuke)
# source a026c46761c956a7
# won at step 1588 with 148 seconds left
72 0 0
278 4 0
556 5 1
972 5 0
