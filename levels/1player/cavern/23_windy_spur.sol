# Solution of "Windy Spur": step action slot (action 0-7 skill, 8 nuke)
# source f75f0de4f03ce86d
# won at step 1432 with 97 seconds left
75 0 0
277 4 0
539 4 0
751 5 1
810 5 0
887 2 0
