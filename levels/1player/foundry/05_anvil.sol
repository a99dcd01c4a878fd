# Solution of "Anvil": step action slot (action 0-7 skill, 8 nuke)
# source bdb200b3959cf6d7
# won at step 2624 with 147 seconds left; ends at step 2653 with 146 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
488 4 0
1127 7 0
1158 2 1
