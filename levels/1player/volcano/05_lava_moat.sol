# Solution of "Lava moat": step action slot (action 0-7 skill, 8 nuke)
# source 059274f1c74fb931
# won at step 1693 with 202 seconds left; ends at step 1763 with 198 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
485 3 1
547 4 0
645 2 1
