# Solution of "Cinder track": step action slot (action 0-7 skill, 8 nuke)
# source 609961e985dac4a0
# won at step 2568 with 211 seconds left; ends at step 3272 with 169 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
48 3 0
462 7 1
909 6 1
1528 7 1
2904 8 0
