# Solution of "Windy Bend": step action slot (action 0-7 skill, 8 nuke)
# source a05ca5c6ea441b45
# won at step 845 with 132 seconds left
72 0 0
193 4 0
413 4 0
533 5 1
646 5 0
