# Solution of "Conch": step action slot (action 0-7 skill, 8 nuke)
# source 53c749d0f8c30ee7
# won at step 3027 with 124 seconds left; ends at step 3054 with 122 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
109 3 1
299 6 0
867 4 0
927 2 1
1818 2 2
2169 6 0
