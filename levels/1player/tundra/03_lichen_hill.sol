# Solution of "Lichen hill": step action slot (action 0-7 skill, 8 nuke)
# source 310980a27294f9a6
# won at step 2405 with 160 seconds left; ends at step 2647 with 146 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
140 7 0
581 5 0
