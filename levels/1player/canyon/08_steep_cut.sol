# Solution of "Steep Cut": step action slot (action 0-7 skill, 8 nuke)
# source 833dcc5bc39ea988
# won at step 1719 with 140 seconds left
50 7 0
271 5 0
419 4 0
715 4 0
