# Solution of "Rusty Channel": step action slot (action 0-7 skill, 8 nuke)
# source d76cf35e6c8fc1ee
# won at step 737 with 78 seconds left
232 7 0
458 5 0
