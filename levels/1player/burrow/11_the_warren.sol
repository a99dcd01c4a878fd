# Solution of "The warren": step action slot (action 0-7 skill, 8 nuke)
# source cd850df0e7f69fa7
# won at step 2363 with 163 seconds left; ends at step 2547 with 152 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
175 7 0
469 5 0
818 7 0
