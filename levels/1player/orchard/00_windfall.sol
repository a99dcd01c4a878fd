# Solution of "Windfall": step action slot (action 0-7 skill, 8 nuke)
# source ef9941acb1e610e0
# won at step 551 with 89 seconds left; ends at step 820 with 73 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
89 7 0
