# Solution of "Capstan": step action slot (action 0-7 skill, 8 nuke)
# source 95f639154afa65b3
# won at step 2227 with 111 seconds left; ends at step 2299 with 106 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
281 4 0
627 4 0
945 4 0
1491 5 0
