# Solution of "Golden Gap": step action slot (action 0-7 skill, 8 nuke)
# source 198ae49a8e303e91
# won at step 621 with 145 seconds left
124 6 0
