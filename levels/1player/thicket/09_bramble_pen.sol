# Solution of "Bramble pen": step action slot (action 0-7 skill, 8 nuke)
# source c0b4b438949c75b3
# won at step 2015 with 123 seconds left; ends at step 2108 with 118 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
42 2 0
613 4 1
