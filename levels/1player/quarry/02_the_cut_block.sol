# Solution of "The cut block": step action slot (action 0-7 skill, 8 nuke)
# source d6275065384c17aa
# won at step 1999 with 124 seconds left; ends at step 2183 with 113 seconds left; narrowest action window 46 steps; trials won 20 and 20 of 20
363 5 0
