# Solution of "Back from the brook": step action slot (action 0-7 skill, 8 nuke)
# source 413dcfd90703e8b5
# won at step 715 with 140 seconds left; ends at step 1377 with 101 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
101 3 0
1009 8 0
