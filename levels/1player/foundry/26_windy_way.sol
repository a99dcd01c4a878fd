# Solution of "Windy Way": step action slot (action 0-7 skill, 8 nuke)
# source a12e504d20d54824
# won at step 1723 with 140 seconds left
45 0 0
197 4 0
449 4 0
664 5 1
704 6 0
