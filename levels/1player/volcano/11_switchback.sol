# Solution of "Switchback": step action slot (action 0-7 skill, 8 nuke)
# source 53ac42ba89a7f6bf
# won at step 3801 with 258 seconds left; ends at step 4051 with 243 seconds left; narrowest action window 24 steps; trials won 19 and 20 of 20
138 7 0
644 6 0
1574 5 0
1913 4 0
