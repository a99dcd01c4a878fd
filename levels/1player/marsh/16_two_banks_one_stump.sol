# Solution of "Two banks, one stump": step action slot (action 0-7 skill, 8 nuke)
# source bae6a8116fac6398
# won at step 2154 with 175 seconds left; ends at step 3034 with 123 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
93 7 0
120 7 1
633 5 1
1621 4 0
