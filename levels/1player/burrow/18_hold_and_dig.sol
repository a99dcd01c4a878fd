# Solution of "Hold and dig": step action slot (action 0-7 skill, 8 nuke)
# source bcae8a6510b4b5e1
# won at step 1958 with 186 seconds left; ends at step 2656 with 145 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
47 3 0
539 7 1
1052 6 1
2288 8 0
