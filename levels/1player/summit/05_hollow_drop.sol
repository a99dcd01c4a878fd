# Solution of "Hollow Drop": step action slot (action 0-7 skill, 8 nuke)
# source 5e1c9757bb36ac57
# won at step 1648 with 85 seconds left
114 2 0
354 2 1
514 6 2
