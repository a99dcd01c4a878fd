# Solution of "Rock band": step action slot (action 0-7 skill, 8 nuke)
# source e21fbc463fecf4a0
# won at step 2579 with 150 seconds left; ends at step 2606 with 148 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
105 3 1
280 4 0
711 7 0
735 2 1
1635 2 2
1995 6 0
