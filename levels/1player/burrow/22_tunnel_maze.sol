# Solution of "Tunnel maze": step action slot (action 0-7 skill, 8 nuke)
# source 3b5106171e323dc2
# won at step 2487 with 155 seconds left; ends at step 2571 with 150 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
386 7 0
785 6 0
1404 5 0
