# Solution of "Turn at the brink": step action slot (action 0-7 skill, 8 nuke)
# source a4e0543f20cd9c12
# won at step 988 with 183 seconds left; ends at step 2097 with 118 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
186 3 0
529 4 1
1729 8 0
