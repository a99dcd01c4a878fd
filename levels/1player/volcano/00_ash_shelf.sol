# Solution of "Ash shelf": step action slot (action 0-7 skill, 8 nuke)
# source 73f8a80b80be4518
# won at step 1341 with 163 seconds left; ends at step 1557 with 150 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
88 7 0
