# Solution of "Low Vault": step action slot (action 0-7 skill, 8 nuke)
# source 00f2f5fe3f794111
# won at step 1145 with 54 seconds left
116 5 0
288 7 0
486 6 0
