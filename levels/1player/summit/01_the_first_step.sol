# Solution of "The first step": step action slot (action 0-7 skill, 8 nuke)
# source 40349262d53a59ab
# won at step 1218 with 230 seconds left; ends at step 2690 with 143 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
672 4 0
2320 8 0
