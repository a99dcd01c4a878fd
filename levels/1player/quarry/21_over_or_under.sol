# Solution of "Over or under": step action slot (action 0-7 skill, 8 nuke)
# source aabdafc2ff5624ef
# won at step 2215 with 111 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
374 7 0
821 7 0
947 4 0
1410 5 0
