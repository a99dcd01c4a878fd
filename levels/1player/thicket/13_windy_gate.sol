# Solution of "Windy Gate": step action slot (action 0-7 skill, 8 nuke)
# source a61a34a88e5eaba5
# won at step 701 with 80 seconds left
45 0 0
244 4 0
392 5 1
494 5 0
