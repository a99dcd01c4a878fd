# Solution of "Molehill": step action slot (action 0-7 skill, 8 nuke)
# source d219eaa19bbe8619
# won at step 2122 with 117 seconds left; ends at step 2365 with 102 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
522 6 0
1107 6 0
