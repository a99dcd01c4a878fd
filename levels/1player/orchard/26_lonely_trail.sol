# Solution of "Lonely Trail": step action slot (action 0-7 skill, 8 nuke)
# source 794e633beb5e2b4a
# won at step 946 with 126 seconds left
143 7 0
273 5 0
408 4 0
