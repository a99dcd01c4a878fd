# Solution of "Bitter Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 961fff5dbf020f63
# won at step 1332 with 43 seconds left
72 0 0
218 4 0
501 4 0
722 5 1
827 2 0
