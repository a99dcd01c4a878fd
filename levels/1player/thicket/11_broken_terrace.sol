# Solution of "Broken Terrace": step action slot (action 0-7 skill, 8 nuke)
# source fcfa57e273641ded
# won at step 920 with 127 seconds left
37 2 0
462 4 1
