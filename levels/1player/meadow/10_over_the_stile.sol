# Solution of "Over the stile": step action slot (action 0-7 skill, 8 nuke)
# source fbaaa79c9cd44761
# won at step 699 with 140 seconds left; ends at step 1439 with 97 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
107 4 0
467 7 3
