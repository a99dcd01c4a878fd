# Solution of "Windy Way": step action slot (action 0-7 skill, 8 nuke)
# source f96d0d8f443bf6b1
# won at step 1290 with 106 seconds left
45 0 0
239 4 0
495 4 0
664 5 1
829 7 0
