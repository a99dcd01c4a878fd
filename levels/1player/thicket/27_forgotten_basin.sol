# Solution of "Forgotten Basin": step action slot (action 0-7 skill, 8 nuke)
# source 9ec59b23a65692d1
# won at step 1121 with 116 seconds left
75 0 0
287 4 0
563 4 0
732 5 1
