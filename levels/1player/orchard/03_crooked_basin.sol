# Solution of "Crooked Basin": step action slot (action 0-7 skill, 8 nuke)
# source 29d3469ba786e62e
# won at step 1058 with 59 seconds left
72 0 0
240 4 0
498 5 1
533 5 0
641 7 0
