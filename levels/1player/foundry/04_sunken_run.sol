# Solution of "Sunken Run": step action slot (action 0-7 skill, 8 nuke)
# source 68bdf06801d4a26f
# won at step 1237 with 109 seconds left
87 6 0
432 4 0
665 6 0
