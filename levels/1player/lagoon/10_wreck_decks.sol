# Solution of "Wreck decks": step action slot (action 0-7 skill, 8 nuke)
# source aa32ed3017ccf0d6
# won at step 3834 with 256 seconds left; ends at step 3954 with 249 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
684 7 0
1742 7 0
2603 7 0
