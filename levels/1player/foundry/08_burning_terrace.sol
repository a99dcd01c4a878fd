# Solution of "Burning Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 16598bbf1c85c657
# won at step 822 with 73 seconds left
73 0 0
194 4 0
402 5 1
490 7 0
