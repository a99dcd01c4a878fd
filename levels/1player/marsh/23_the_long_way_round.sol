# Solution of "The long way round": step action slot (action 0-7 skill, 8 nuke)
# source e9a236957be2fa0f
# won at step 5774 with 262 seconds left; ends at step 5895 with 255 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
371 3 1
739 7 0
2240 4 0
2537 2 1
2626 5 0
