# Solution of "Sunken decks": step action slot (action 0-7 skill, 8 nuke)
# source 2d9b8021ff653662
# won at step 7453 with 343 seconds left; ends at step 7768 with 325 seconds left; narrowest action window 12 steps; trials won 19 and 20 of 20
787 7 0
1888 7 0
2455 7 0
2788 4 0
4081 4 2
5171 4 4
5932 4 6
