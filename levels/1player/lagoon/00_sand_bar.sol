# Solution of "Sand bar": step action slot (action 0-7 skill, 8 nuke)
# source 92b1a4dfa9b5606d
# won at step 1412 with 159 seconds left; ends at step 1469 with 155 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
541 4 0
