# Solution of "Harbour short cut": step action slot (action 0-7 skill, 8 nuke)
# source e4d45f82f798e1c2
# won at step 2091 with 119 seconds left; ends at step 2161 with 114 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
378 6 0
1166 5 0
1629 7 0
