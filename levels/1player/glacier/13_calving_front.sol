# Solution of "Calving front": step action slot (action 0-7 skill, 8 nuke)
# source e3c6b966dca34117
# won at step 2021 with 123 seconds left; ends at step 2122 with 117 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
223 3 1
273 4 0
740 4 0
841 2 1
