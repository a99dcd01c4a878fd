# Solution of "Twin mesas": step action slot (action 0-7 skill, 8 nuke)
# source 016271829dea8460
# won at step 1654 with 264 seconds left; ends at step 1944 with 247 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
90 7 0
133 7 1
619 4 0
