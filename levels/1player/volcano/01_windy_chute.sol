# Solution of "Windy Chute": step action slot (action 0-7 skill, 8 nuke)
# source b206a641a02a7825
# won at step 1883 with 71 seconds left
44 0 0
222 4 0
476 4 0
647 5 1
709 6 0
1151 7 0
