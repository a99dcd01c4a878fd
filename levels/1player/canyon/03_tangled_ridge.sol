# Solution of "Tangled Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 198dddd0df4d8239
# won at step 667 with 142 seconds left
111 5 0
233 6 0
