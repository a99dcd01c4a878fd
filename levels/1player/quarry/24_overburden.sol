# Solution of "Overburden": step action slot (action 0-7 skill, 8 nuke)
# source e2e91e037fd54642
# won at step 2540 with 212 seconds left; ends at step 3179 with 175 seconds left; narrowest action window 8 steps; trials won 19 and 20 of 20
45 3 0
417 7 1
846 6 1
1471 7 1
2811 8 0
