# Solution of "Ledge drop": step action slot (action 0-7 skill, 8 nuke)
# source 2717cecb7d849903
# won at step 852 with 191 seconds left; ends at step 1595 with 148 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
92 7 0
1340 8 0
