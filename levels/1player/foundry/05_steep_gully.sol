# Solution of "Steep Gully": step action slot (action 0-7 skill, 8 nuke)
# source 0d72a1bc28372694
# won at step 854 with 131 seconds left
49 7 0
236 5 0
412 7 0
