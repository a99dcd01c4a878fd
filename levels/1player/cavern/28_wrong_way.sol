# Solution of "The wrong way": step action slot (action 0-7 skill, 8 nuke)
# source 9d3c893d9c13d061
# won at step 2605 with 268 seconds left; ends at step 3540 with 213 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
76 3 0
445 7 1
805 5 1
3172 8 0
