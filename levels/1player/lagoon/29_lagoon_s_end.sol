# Solution of "Lagoon's end": step action slot (action 0-7 skill, 8 nuke)
# source c0cb1b4e5f2fec14
# won at step 3201 with 173 seconds left; ends at step 3230 with 172 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
121 3 1
284 4 0
715 6 0
1185 4 0
1696 7 0
1730 2 1
