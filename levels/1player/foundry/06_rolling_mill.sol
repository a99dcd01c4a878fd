# Solution of "Rolling mill": step action slot (action 0-7 skill, 8 nuke)
# source 912d4c543fa0224b
# won at step 2502 with 154 seconds left; ends at step 2567 with 151 seconds left; narrowest action window 47 steps; trials won 20 and 20 of 20
329 7 0
701 7 0
1042 6 0
1582 5 0
