# Solution of "Narrow Gully": step action slot (action 0-7 skill, 8 nuke)
# source 251e86dff7b5df47
# won at step 717 with 79 seconds left
167 5 0
275 5 0
