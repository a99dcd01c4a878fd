# Solution of "Short cut": step action slot (action 0-7 skill, 8 nuke)
# source 85f985d4069ef0d9
# won at step 1821 with 74 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
585 5 0
1156 7 0
