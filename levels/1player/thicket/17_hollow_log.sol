# Solution of "Hollow log": step action slot (action 0-7 skill, 8 nuke)
# source 3447f8071c896df9
# won at step 1934 with 128 seconds left; ends at step 2132 with 116 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
240 7 0
423 5 1
