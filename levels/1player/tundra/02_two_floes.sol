# Solution of "Two floes": step action slot (action 0-7 skill, 8 nuke)
# source 89a4040eb896deab
# won at step 1643 with 145 seconds left; ends at step 1863 with 132 seconds left; narrowest action window 94 steps; trials won 20 and 20 of 20
292 7 0
522 7 0
