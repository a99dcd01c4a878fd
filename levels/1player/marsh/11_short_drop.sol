# Solution of "Short Drop": step action slot (action 0-7 skill, 8 nuke)
# source f7db20e16e0be453
# won at step 1100 with 117 seconds left
42 0 0
225 4 0
473 6 0
509 5 1
815 7 0
