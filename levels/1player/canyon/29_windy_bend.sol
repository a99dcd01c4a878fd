# Solution of "Windy Bend": step action slot (action 0-7 skill, 8 nuke)
# source b897a51c79c81b61
# won at step 1145 with 114 seconds left
42 0 0
195 4 0
462 4 0
643 5 1
778 5 0
