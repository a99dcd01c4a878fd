# Solution of "High tide": step action slot (action 0-7 skill, 8 nuke)
# source 640d6ab8add08564
# won at step 1238 with 109 seconds left; ends at step 1662 with 84 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
222 4 0
359 4 2
454 4 1
591 4 3
