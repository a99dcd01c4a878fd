# Solution of "Crusher": step action slot (action 0-7 skill, 8 nuke)
# source 5bf5e035e622943e
# won at step 1889 with 130 seconds left; ends at step 1914 with 129 seconds left; narrowest action window 40 steps; trials won 20 and 20 of 20
540 7 0
888 7 0
