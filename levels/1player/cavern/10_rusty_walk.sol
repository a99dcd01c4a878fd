# Solution of "Rusty Walk": step action slot (action 0-7 skill, 8 nuke)
# source 24df9622cb2a7e4e
# won at step 1327 with 44 seconds left
186 2 0
338 6 1
793 5 1
842 4 1
