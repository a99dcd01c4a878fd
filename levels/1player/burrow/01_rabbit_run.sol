# Solution of "Rabbit run": step action slot (action 0-7 skill, 8 nuke)
# source 2e2163cf5272f413
# won at step 1660 with 84 seconds left; ends at step 1852 with 73 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
456 5 0
1042 7 0
