# Solution of "The peat mound": step action slot (action 0-7 skill, 8 nuke)
# source 24407f4e5bf889e5
# won at step 2157 with 115 seconds left; ends at step 2341 with 104 seconds left; narrowest action window 68 steps; trials won 20 and 20 of 20
412 5 0
