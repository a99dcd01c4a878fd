# Solution of "Marathon": step action slot (action 0-7 skill, 8 nuke)
# source e19a9c23d34ffce1
# won at step 3673 with 86 seconds left; ends at step 3699 with 84 seconds left; narrowest action window 66 steps; trials won 20 and 20 of 20
96 3 1
198 5 0
364 7 0
464 2 1
749 5 0
1772 6 0
3438 2 40
