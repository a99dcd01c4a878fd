# Solution of "Frozen Door": step action slot (action 0-7 skill, 8 nuke)
# source 815f310b6c9bbf95
# won at step 1476 with 95 seconds left
47 3 0
206 6 1
760 7 1
965 4 1
1765 8 0
