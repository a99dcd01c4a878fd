# Solution of "Hidden Channel": step action slot (action 0-7 skill, 8 nuke)
# source 09db62ea63fd719b
# won at step 690 with 141 seconds left
132 5 0
166 5 0
225 7 0
