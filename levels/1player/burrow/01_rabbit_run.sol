# Solution of "Rabbit run": step action slot (action 0-7 skill, 8 nuke)
# source ef647713392781d0
# won at step 1662 with 84 seconds left; ends at step 1854 with 73 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
458 5 0
1044 7 0
