# Solution of "Fire and water": step action slot (action 0-7 skill, 8 nuke)
# source 715a3a6e3014c742
# won at step 2638 with 146 seconds left; ends at step 2684 with 144 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
528 4 0
1121 4 0
1184 7 1
