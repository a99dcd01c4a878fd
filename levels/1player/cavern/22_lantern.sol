# Solution of "Lantern": step action slot (action 0-7 skill, 8 nuke)
# source 29eb449a7ec7e369
# won at step 2942 with 129 seconds left; ends at step 2975 with 127 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
157 3 1
502 7 0
862 4 0
1326 6 0
1402 2 1
