# Solution of "Bitter Walk": step action slot (action 0-7 skill, 8 nuke)
# source 2067c48d198e896a
# won at step 814 with 74 seconds left
42 0 0
201 4 0
422 5 1
520 4 0
