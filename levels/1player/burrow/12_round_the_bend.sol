# Solution of "Round the bend": step action slot (action 0-7 skill, 8 nuke)
# source bdb0240408d551f3
# won at step 4857 with 256 seconds left; ends at step 5041 with 245 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
1061 7 0
2485 5 0
2771 7 0
