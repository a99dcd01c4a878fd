# Solution of "Earthworks": step action slot (action 0-7 skill, 8 nuke)
# source 672b8c78af5f9f9b
# won at step 2904 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
458 4 0
1044 6 0
