# Solution of "Bonded store": step action slot (action 0-7 skill, 8 nuke)
# source 34e748b3ffe3fdbb
# won at step 4710 with 205 seconds left; ends at step 4812 with 199 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
83 7 0
702 5 1
1557 7 2
2563 5 3
3682 7 4
