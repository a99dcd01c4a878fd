# Solution of "Arch pass": step action slot (action 0-7 skill, 8 nuke)
# source c8207b1d9ddf5293
# won at step 1844 with 313 seconds left; ends at step 2508 with 274 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
131 6 0
794 5 0
916 4 0
1165 4 0
