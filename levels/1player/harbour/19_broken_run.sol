# Solution of "Broken Run": step action slot (action 0-7 skill, 8 nuke)
# source 818aa9ebcf9086b2
# won at step 909 with 68 seconds left
45 0 0
243 4 0
485 5 1
516 7 0
