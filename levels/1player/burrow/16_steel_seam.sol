# Solution of "Steel seam": step action slot (action 0-7 skill, 8 nuke)
# source 0be39fa918847c48
# won at step 666 with 142 seconds left
171 7 0
334 5 0
