# Solution of "Sunken causeway": step action slot (action 0-7 skill, 8 nuke)
# source 25f25df5666474ac
# won at step 2915 with 130 seconds left; ends at step 2956 with 128 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
156 3 1
373 4 0
845 4 0
1402 7 0
1428 2 1
