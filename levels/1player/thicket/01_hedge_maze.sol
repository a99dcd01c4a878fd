# Solution of "Hedge maze": step action slot (action 0-7 skill, 8 nuke)
# source 6c700368a5eb35bf
# won at step 2002 with 124 seconds left; ends at step 2138 with 116 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
340 5 0
798 6 0
1547 7 0
