# Solution of "Misty Spur": step action slot (action 0-7 skill, 8 nuke)
# source 7de94644f0df0b78
# won at step 772 with 76 seconds left
44 7 0
222 5 0
405 5 0
