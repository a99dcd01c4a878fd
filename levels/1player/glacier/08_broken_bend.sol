# Solution of "Broken Bend": step action slot (action 0-7 skill, 8 nuke)
# source 9f2f4158dbd95f7b
# won at step 1263 with 107 seconds left
60 2 0
508 6 1
890 6 1
