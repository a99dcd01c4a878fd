# Solution of "Last Crossing": step action slot (action 0-7 skill, 8 nuke)
# source a578d4c52aa06d86
# won at step 937 with 126 seconds left
108 7 0
333 7 0
506 4 0
709 5 0
