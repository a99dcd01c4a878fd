# Solution of "Knock knock": step action slot (action 0-7 skill, 8 nuke)
# source 16742b1cf385a3d7
# won at step 247 with 107 seconds left
103 5 0
