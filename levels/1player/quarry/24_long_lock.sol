# Solution of "Long Lock": step action slot (action 0-7 skill, 8 nuke)
# source 5599555f4c35688f
# won at step 1176 with 112 seconds left
159 5 0
313 5 0
448 4 0
