# Solution of "Long Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 1bdb72799805c586
# won at step 1003 with 123 seconds left
166 4 0
384 5 0
438 4 0
