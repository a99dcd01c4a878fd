# Solution of "Quiet Rim": step action slot (action 0-7 skill, 8 nuke)
# source 99bd6eea78912f7a
# won at step 759 with 77 seconds left
42 0 0
216 4 0
469 5 1
