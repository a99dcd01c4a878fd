# Solution of "Quagmire": step action slot (action 0-7 skill, 8 nuke)
# source 113666f125a74588
# won at step 2655 with 145 seconds left; ends at step 2692 with 143 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
88 0 0
545 4 0
1172 6 0
1227 7 1
