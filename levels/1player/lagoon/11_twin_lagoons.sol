# Solution of "Twin lagoons": step action slot (action 0-7 skill, 8 nuke)
# source 16f3e76046fc748b
# won at step 3476 with 217 seconds left; ends at step 3815 with 197 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
531 4 0
793 4 1
1935 4 2
2197 4 3
