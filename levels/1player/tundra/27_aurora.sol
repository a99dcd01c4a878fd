# Solution of "Aurora": step action slot (action 0-7 skill, 8 nuke)
# source b4c3f614f647007a
# won at step 1512 with 153 seconds left; ends at step 1880 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 7 0
272 7 0
311 7 1
426 5 0
458 7 1
612 5 1
753 5 0
939 5 1
