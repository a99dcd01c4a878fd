# Solution of "Hollow Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 7e74967deb4626ee
# won at step 1216 with 110 seconds left
120 4 0
325 6 0
725 6 0
