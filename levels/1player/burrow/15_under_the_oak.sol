# Solution of "Under the oak": step action slot (action 0-7 skill, 8 nuke)
# source 2bcd63a164b28438
# won at step 4482 with 218 seconds left; ends at step 4666 with 207 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
478 7 0
1449 7 0
2544 5 0
