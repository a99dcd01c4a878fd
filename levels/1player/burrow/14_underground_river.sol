# Solution of "Underground river": step action slot (action 0-7 skill, 8 nuke)
# source 77c7e4eca3177ebc
# won at step 819 with 73 seconds left
41 0 0
234 4 0
411 5 1
540 5 0
