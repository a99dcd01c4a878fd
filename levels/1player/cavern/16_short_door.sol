# Solution of "Short Door": step action slot (action 0-7 skill, 8 nuke)
# source c3b60f15cbaea39f
# won at step 1290 with 46 seconds left
62 2 0
506 5 1
579 5 1
677 5 1
758 7 1
