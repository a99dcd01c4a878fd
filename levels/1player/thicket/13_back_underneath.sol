# Solution of "Back underneath": step action slot (action 0-7 skill, 8 nuke)
# source fb8f4809fe0f6c90
# won at step 4144 with 298 seconds left; ends at step 4992 with 248 seconds left; narrowest action window 35 steps; trials won 20 and 20 of 20
1899 5 0
3807 7 1
