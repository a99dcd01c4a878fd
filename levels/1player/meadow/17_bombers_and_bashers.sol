# Solution of "Bombers and bashers": step action slot (action 0-7 skill, 8 nuke)
# source adf9dba9a0cb0f94
# won at step 2069 with 120 seconds left; ends at step 2105 with 118 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
478 5 0
1499 2 1
