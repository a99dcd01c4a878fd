# Solution of "Sand mould": step action slot (action 0-7 skill, 8 nuke)
# source de4a956fcd05ea01
# won at step 3010 with 125 seconds left; ends at step 3037 with 123 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
104 3 1
313 6 0
887 7 0
951 2 1
1860 2 2
2273 6 0
