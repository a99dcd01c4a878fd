# Solution of "Serac": step action slot (action 0-7 skill, 8 nuke)
# source 7e70dff8c9c460bd
# won at step 2388 with 161 seconds left; ends at step 2536 with 152 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
405 5 0
