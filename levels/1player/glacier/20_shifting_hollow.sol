# Solution of "Shifting Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 558ff9381a8e1b57
# won at step 1168 with 113 seconds left
146 6 0
517 7 0
706 4 0
