# Solution of "Rapids": step action slot (action 0-7 skill, 8 nuke)
# source d8457a5b273362ef
# won at step 2706 with 142 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
159 3 1
516 4 0
1158 7 0
1193 2 1
