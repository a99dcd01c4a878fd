# Solution of "Canopy descent": step action slot (action 0-7 skill, 8 nuke)
# source 5a66d548c0962e53
# won at step 4671 with 207 seconds left; ends at step 4855 with 196 seconds left; narrowest action window 35 steps; trials won 20 and 20 of 20
159 7 0
1063 7 1
2516 5 2
