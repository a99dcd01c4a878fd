# Solution of "Back under": step action slot (action 0-7 skill, 8 nuke)
# source 2f0c31198264f1f1
# won at step 3084 with 180 seconds left; ends at step 3268 with 169 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
496 7 0
1478 5 0
