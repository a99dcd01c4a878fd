# Solution of "Bellows pair": step action slot (action 0-7 skill, 8 nuke)
# source a7afa6cac63127a5
# won at step 1447 with 156 seconds left; ends at step 2063 with 120 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
171 4 0
488 5 0
880 7 1
