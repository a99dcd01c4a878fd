# Solution of "Blow the floor": step action slot (action 0-7 skill, 8 nuke)
# source 313e737756955835
# won at step 3191 with 174 seconds left; ends at step 3280 with 169 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
105 2 1
1462 5 0
