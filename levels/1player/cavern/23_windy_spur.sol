# Solution of "Windy Spur": step action slot (action 0-7 skill, 8 nuke)
# source 77a447953180bb8b
# won at step 1244 with 108 seconds left
75 0 0
235 4 0
476 4 0
732 5 0
751 5 1
781 4 0
