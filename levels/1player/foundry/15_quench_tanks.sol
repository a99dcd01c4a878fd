# Solution of "Quench tanks": step action slot (action 0-7 skill, 8 nuke)
# source 91915ff2f544129a
# won at step 3353 with 164 seconds left; ends at step 3416 with 161 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
237 4 0
700 4 0
1253 5 0
1615 7 0
1915 2 1
