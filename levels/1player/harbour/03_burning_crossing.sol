# Solution of "Burning Crossing": step action slot (action 0-7 skill, 8 nuke)
# source f8e0da72c9e0dc36
# won at step 752 with 137 seconds left
37 2 0
418 7 1
