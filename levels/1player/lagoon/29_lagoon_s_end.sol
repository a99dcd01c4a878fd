# Solution of "Lagoon's end": step action slot (action 0-7 skill, 8 nuke)
# source f9cb945de1fbb287
# won at step 3202 with 173 seconds left; ends at step 3231 with 172 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
122 3 1
285 4 0
716 6 0
1186 4 0
1697 7 0
1731 2 1
