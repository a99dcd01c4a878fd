# Solution of "Tideway": step action slot (action 0-7 skill, 8 nuke)
# source 5a08898fb468a4d6
# won at step 3018 with 124 seconds left; ends at step 3055 with 122 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
348 4 0
872 6 0
1496 4 0
1559 2 1
