# Solution of "Steep Walk": step action slot (action 0-7 skill, 8 nuke)
# source 9b7c2c4446c8bba2
# won at step 868 with 131 seconds left
76 0 0
197 4 0
428 4 0
579 5 1
