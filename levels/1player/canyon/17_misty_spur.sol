# Solution of "Misty Spur": step action slot (action 0-7 skill, 8 nuke)
# source 5be4740a609f9a67
# won at step 1411 with 99 seconds left
44 7 0
222 5 0
405 5 0
537 6 0
