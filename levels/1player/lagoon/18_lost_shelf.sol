# Solution of "Lost Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 383e7e081f4ef4b7
# won at step 1187 with 52 seconds left
148 7 0
340 4 0
603 7 0
