# Solution of "Sea grass": step action slot (action 0-7 skill, 8 nuke)
# source 92cc003a08f17455
# won at step 3199 with 173 seconds left; ends at step 3236 with 171 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
156 3 1
404 6 0
1092 4 0
1666 7 0
1696 2 1
