# Solution of "Lost chamber": step action slot (action 0-7 skill, 8 nuke)
# source 269c6a62e62ab755
# won at step 3042 with 123 seconds left; ends at step 3077 with 121 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
88 0 0
440 4 0
943 6 0
1589 7 0
1645 7 1
