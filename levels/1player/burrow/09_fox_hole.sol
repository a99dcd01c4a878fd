# Solution of "Fox hole": step action slot (action 0-7 skill, 8 nuke)
# source 7014276230e1269a
# won at step 1635 with 145 seconds left; ends at step 2281 with 107 seconds left; narrowest action window 16 steps; trials won 20 and 18 of 20
440 2 0
1006 7 1
