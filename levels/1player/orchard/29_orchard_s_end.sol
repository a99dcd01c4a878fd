# Solution of "Orchard's end": step action slot (action 0-7 skill, 8 nuke)
# source 735cd039a5c1119e
# won at step 2951 with 128 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
324 4 0
812 7 0
1095 4 0
1508 6 0
1542 7 1
