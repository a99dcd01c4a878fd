# Solution of "Hidden Shelf": step action slot (action 0-7 skill, 8 nuke)
# source e2bf744c07252540
# won at step 1505 with 93 seconds left
48 3 0
191 4 1
441 4 1
726 6 1
1836 8 0
