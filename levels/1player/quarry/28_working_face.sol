# Solution of "Working face": step action slot (action 0-7 skill, 8 nuke)
# source ba752fb6c24edb0a
# won at step 2781 with 138 seconds left; ends at step 2881 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
268 4 0
665 6 0
1323 7 0
1635 5 0
