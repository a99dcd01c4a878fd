# Solution of "Misty Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 38704e04c5b43084
# won at step 753 with 137 seconds left
46 0 0
158 4 0
379 5 1
453 7 0
