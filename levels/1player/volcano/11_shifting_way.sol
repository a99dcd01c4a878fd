# Solution of "Shifting Way": step action slot (action 0-7 skill, 8 nuke)
# source 117ea777c9cf20bf
# won at step 1825 with 74 seconds left
152 5 0
267 2 0
661 6 1
1071 6 1
