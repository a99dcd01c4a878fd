# Solution of "Cay": step action slot (action 0-7 skill, 8 nuke)
# source 93ffbd582fbb8f71
# won at step 3069 with 181 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
376 6 0
1022 4 0
1528 4 0
1582 2 1
