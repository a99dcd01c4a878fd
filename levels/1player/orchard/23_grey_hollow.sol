# Solution of "Grey Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 36fc75af42012e7b
# won at step 1273 with 167 seconds left
37 2 0
458 7 1
633 7 1
794 4 1
