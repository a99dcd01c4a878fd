# Solution of "Crossing": step action slot (action 0-7 skill, 8 nuke)
# source dd76ec4600da9c9d
# won at step 827 with 133 seconds left
74 0 0
176 4 0
418 4 0
568 5 1
