# Solution of "Quiet Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source e018ce10110399db
# won at step 1562 with 90 seconds left
48 7 0
282 5 0
437 5 0
546 6 0
