# Solution of "Turn, dig and mine": step action slot (action 0-7 skill, 8 nuke)
# source 0d7cc0282c5b3d0d
# won at step 1955 with 187 seconds left; ends at step 2664 with 145 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
47 3 0
591 7 1
1090 6 1
2296 8 0
