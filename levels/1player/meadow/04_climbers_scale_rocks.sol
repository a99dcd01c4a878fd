# Solution of "Climbers scale rocks": step action slot (action 0-7 skill, 8 nuke)
# source a1310d624354f721
# won at step 1484 with 94 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
72 0 0
107 0 1
142 0 2
177 0 3
212 0 4
247 0 5
