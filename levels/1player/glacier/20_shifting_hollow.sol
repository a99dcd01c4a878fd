# Solution of "Shifting Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 88736de1560647fa
# won at step 765 with 77 seconds left
146 6 0
517 7 0
