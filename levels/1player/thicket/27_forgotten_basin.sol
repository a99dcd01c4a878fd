# Solution of "Forgotten Basin": step action slot (action 0-7 skill, 8 nuke)
# source 0d3bf2d1f048f859
# won at step 637 with 144 seconds left
75 0 0
235 4 0
384 5 1
