# Solution of "Shifting Spur": step action slot (action 0-7 skill, 8 nuke)
# source 55de7467060647aa
# won at step 577 with 88 seconds left
222 5 0
