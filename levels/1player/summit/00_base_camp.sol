# Solution of "Base camp": step action slot (action 0-7 skill, 8 nuke)
# source 65a47a5657f184d0
# won at step 2433 with 98 seconds left; ends at step 2472 with 96 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
146 3 1
498 4 0
936 4 0
990 2 1
