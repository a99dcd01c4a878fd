# Solution of "Red rock": step action slot (action 0-7 skill, 8 nuke)
# source 0faf7d9029727bbe
# won at step 3057 with 122 seconds left; ends at step 3086 with 120 seconds left; narrowest action window 63 steps; trials won 20 and 20 of 20
141 3 1
458 7 0
932 6 0
1485 6 0
1561 2 1
