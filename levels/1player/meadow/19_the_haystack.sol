# Solution of "The haystack": step action slot (action 0-7 skill, 8 nuke)
# source 7e8b84c064418679
# won at step 902 with 249 seconds left; ends at step 2917 with 130 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
95 0 0
138 0 1
181 0 2
224 0 3
267 0 4
611 7 0
2549 8 0
