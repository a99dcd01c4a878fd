# Solution of "Lost Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 85da2b0a2a4dfd8a
# won at step 872 with 130 seconds left
129 5 0
236 7 0
409 7 0
