# Solution of "Cutter's ledge": step action slot (action 0-7 skill, 8 nuke)
# source c3fbaf724d6b9999
# won at step 2939 with 129 seconds left; ends at step 2965 with 127 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
59 0 0
566 4 0
1439 6 0
1501 7 1
