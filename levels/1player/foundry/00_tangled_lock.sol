# Solution of "Tangled Lock": step action slot (action 0-7 skill, 8 nuke)
# source 108e30cfa9732d91
# won at step 985 with 64 seconds left
157 7 0
356 7 0
572 5 0
