# Solution of "The powder hole": step action slot (action 0-7 skill, 8 nuke)
# source 5a5ed34f7c38a7e4
# won at step 839 with 72 seconds left; ends at step 928 with 67 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
224 2 0
