# Solution of "Sunken Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 431ecef44a72c1dd
# won at step 685 with 81 seconds left
179 7 0
358 5 0
