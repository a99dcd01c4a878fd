# Solution of "Burning Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 50bd2b76b7953792
# won at step 987 with 124 seconds left
73 0 0
179 4 0
402 5 1
418 6 0
