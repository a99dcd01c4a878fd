# Solution of "Over the water": step action slot (action 0-7 skill, 8 nuke)
# source 9ddd23c6fd03489f
# won at step 603 with 86 seconds left
42 0 0
179 4 0
397 5 1
