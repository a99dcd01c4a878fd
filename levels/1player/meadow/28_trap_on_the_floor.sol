# Solution of "Trap on the floor": step action slot (action 0-7 skill, 8 nuke)
# source 58c218545563067a
# won at step 1654 with 84 seconds left; ends at step 1711 with 81 seconds left; narrowest action window 59 steps; trials won 20 and 20 of 20
740 7 0
