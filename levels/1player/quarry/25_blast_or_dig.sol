# Solution of "Blast or dig": step action slot (action 0-7 skill, 8 nuke)
# source aa78b56017986490
# won at step 2441 with 98 seconds left; ends at step 2478 with 96 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
414 7 0
896 5 0
1340 6 0
