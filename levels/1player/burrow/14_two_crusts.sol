# Solution of "Two crusts": step action slot (action 0-7 skill, 8 nuke)
# source 877b95205a432d51
# won at step 3336 with 165 seconds left; ends at step 3425 with 160 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
104 2 1
252 2 3
1663 5 0
