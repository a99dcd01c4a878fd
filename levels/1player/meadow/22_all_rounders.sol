# Solution of "All-rounders": step action slot (action 0-7 skill, 8 nuke)
# source c9685eb7a655cfdc
# won at step 1566 with 209 seconds left; ends at step 3079 with 120 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
145 0 0
188 0 1
231 0 2
274 0 3
317 0 4
485 1 0
528 1 1
571 1 2
614 1 3
657 1 4
2711 8 0
