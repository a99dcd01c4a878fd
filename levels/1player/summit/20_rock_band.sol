# Solution of "Rock band": step action slot (action 0-7 skill, 8 nuke)
# source cb8d015ff137ecc3
# won at step 2582 with 150 seconds left; ends at step 2609 with 148 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
108 3 1
283 4 0
714 7 0
738 2 1
1638 2 2
1998 6 0
