# Solution of "Tangle": step action slot (action 0-7 skill, 8 nuke)
# source 13081b68296a967a
# won at step 2462 with 157 seconds left; ends at step 2538 with 152 seconds left; narrowest action window 23 steps; trials won 19 and 20 of 20
353 2 0
831 7 1
1242 5 1
