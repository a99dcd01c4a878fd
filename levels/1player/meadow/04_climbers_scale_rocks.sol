# Solution of "Climbers scale rocks": step action slot (action 0-7 skill, 8 nuke)
# source c80d41dc21af2d63
# won at step 1484 with 94 seconds left; ends at step 1578 with 89 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
69 0 0
89 0 1
173 0 2
219 0 3
226 0 4
286 0 5
