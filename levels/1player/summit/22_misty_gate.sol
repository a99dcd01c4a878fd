# Solution of "Misty Gate": step action slot (action 0-7 skill, 8 nuke)
# source 6cf5bd68322c7488
# won at step 1412 with 99 seconds left
45 0 0
230 4 0
522 4 0
750 5 1
765 5 0
900 2 0
