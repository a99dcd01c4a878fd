# Solution of "Split shift": step action slot (action 0-7 skill, 8 nuke)
# source ed392a4b777ecdbd
# won at step 1265 with 107 seconds left; ends at step 1597 with 88 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
222 3 3
231 4 0
284 4 1
348 2 3
628 5 0
682 7 1
