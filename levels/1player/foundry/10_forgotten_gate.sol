# Solution of "Forgotten Gate": step action slot (action 0-7 skill, 8 nuke)
# source acc127395f791d47
# won at step 1487 with 154 seconds left
62 2 0
466 6 1
845 7 1
1001 4 1
