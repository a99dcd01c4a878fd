# Solution of "Two flanks": step action slot (action 0-7 skill, 8 nuke)
# source 5dc38e6e86568342
# won at step 1884 with 371 seconds left; ends at step 2159 with 355 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
324 4 0
547 4 0
776 4 0
841 3 3
876 4 1
976 2 3
