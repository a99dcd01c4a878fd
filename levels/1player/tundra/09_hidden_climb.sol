# Solution of "Hidden Climb": step action slot (action 0-7 skill, 8 nuke)
# source ff12d3e08b7d0392
# won at step 1617 with 86 seconds left
48 3 0
202 7 1
412 4 1
725 7 1
952 5 1
1869 8 0
