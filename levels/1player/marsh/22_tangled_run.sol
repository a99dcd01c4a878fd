# Solution of "Tangled Run": step action slot (action 0-7 skill, 8 nuke)
# source b49514cd9d58330f
# won at step 1134 with 115 seconds left
51 7 0
312 7 0
522 7 0
703 5 0
