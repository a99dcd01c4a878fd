# Solution of "Lonely Cut": step action slot (action 0-7 skill, 8 nuke)
# source 90790f17201762a7
# won at step 1079 with 118 seconds left
184 6 0
596 7 0
766 5 0
