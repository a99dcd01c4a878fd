# Solution of "Twin Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 2416f9c26759d1cb
# won at step 657 with 143 seconds left
37 2 0
366 5 1
