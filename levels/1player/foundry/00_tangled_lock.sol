# Solution of "Tangled Lock": step action slot (action 0-7 skill, 8 nuke)
# source bfae4d4cef52078b
# won at step 794 with 75 seconds left
157 7 0
356 7 0
