# Solution of "Lagoon loop": step action slot (action 0-7 skill, 8 nuke)
# source 45942cae4854595d
# won at step 3150 with 236 seconds left; ends at step 3727 with 202 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
841 7 0
1818 5 0
2232 4 0
