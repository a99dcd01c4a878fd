# Solution of "Tephra": step action slot (action 0-7 skill, 8 nuke)
# source 60642d6b5d350884
# won at step 2331 with 104 seconds left; ends at step 2362 with 103 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
115 3 1
402 7 0
753 4 0
817 2 1
1295 5 0
