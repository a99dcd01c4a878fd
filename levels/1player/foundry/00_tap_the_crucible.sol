# Solution of "Tap the crucible": step action slot (action 0-7 skill, 8 nuke)
# source 53d3c0d280b9b978
# won at step 546 with 89 seconds left; ends at step 698 with 81 seconds left; narrowest action window 93 steps; trials won 20 and 20 of 20
93 7 0
