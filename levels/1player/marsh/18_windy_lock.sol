# Solution of "Windy Lock": step action slot (action 0-7 skill, 8 nuke)
# source fc3082d36d6be8e9
# won at step 1685 with 142 seconds left
37 2 0
458 5 1
542 5 1
679 6 1
