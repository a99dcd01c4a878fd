# Solution of "Frozen river": step action slot (action 0-7 skill, 8 nuke)
# source 9881391a65ead521
# won at step 2966 with 127 seconds left; ends at step 3003 with 125 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
118 3 1
241 4 0
648 7 0
807 4 0
867 2 1
1745 2 2
2129 5 0
