# Solution of "Briar gate": step action slot (action 0-7 skill, 8 nuke)
# source 85fc0d7c4a7a624b
# won at step 2254 with 169 seconds left; ends at step 2716 with 142 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
201 3 1
284 4 0
644 5 0
950 2 1
2041 7 3
