# Solution of "Blue hole": step action slot (action 0-7 skill, 8 nuke)
# source a4bf1625bde19b3c
# won at step 1171 with 173 seconds left; ends at step 1291 with 166 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
241 7 0
