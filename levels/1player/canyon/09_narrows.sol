# Solution of "Narrows": step action slot (action 0-7 skill, 8 nuke)
# source 3e4de62fab6b75c7
# won at step 2554 with 151 seconds left; ends at step 2589 with 149 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
494 4 0
1128 7 0
1162 7 1
