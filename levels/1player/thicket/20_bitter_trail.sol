# Solution of "Bitter Trail": step action slot (action 0-7 skill, 8 nuke)
# source af2411fd40b43861
# won at step 1369 with 161 seconds left
62 2 0
473 5 1
602 4 1
