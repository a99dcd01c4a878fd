# Solution of "Earthworks": step action slot (action 0-7 skill, 8 nuke)
# source 812a9e46b6700374
# won at step 2904 with 131 seconds left; ends at step 3008 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
458 4 0
1044 6 0
