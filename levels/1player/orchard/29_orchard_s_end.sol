# Solution of "Orchard's end": step action slot (action 0-7 skill, 8 nuke)
# source 49a6e9247292f6c8
# won at step 3161 with 176 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
87 0 0
366 4 0
811 7 0
1147 4 0
1628 6 0
1677 7 1
