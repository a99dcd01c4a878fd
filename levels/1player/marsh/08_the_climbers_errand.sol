# Solution of "The climber's errand": step action slot (action 0-7 skill, 8 nuke)
# source c5e04bc54395fff5
# won at step 1874 with 131 seconds left; ends at step 2026 with 122 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
75 0 0
621 4 0
817 7 1
