# Solution of "Last light": step action slot (action 0-7 skill, 8 nuke)
# source 9176ae6722b89b5b
# won at step 2033 with 362 seconds left; ends at step 2860 with 313 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
241 7 0
748 5 0
1011 5 0
1235 4 0
1464 4 0
