# Solution of "Rime": step action slot (action 0-7 skill, 8 nuke)
# source ce8569169c45bd70
# won at step 2490 with 155 seconds left; ends at step 2550 with 152 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
418 7 0
799 6 0
1464 4 0
