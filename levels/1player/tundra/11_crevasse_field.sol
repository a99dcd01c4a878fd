# Solution of "Crevasse field": step action slot (action 0-7 skill, 8 nuke)
# source 31937f2dfe2e9583
# won at step 2479 with 156 seconds left; ends at step 2721 with 142 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
342 7 0
867 5 0
1459 5 0
