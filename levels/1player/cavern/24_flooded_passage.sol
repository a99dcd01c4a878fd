# Solution of "Flooded passage": step action slot (action 0-7 skill, 8 nuke)
# source 34f717d47821ea30
# won at step 2897 with 131 seconds left; ends at step 2932 with 129 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
322 4 0
754 7 0
932 4 0
1447 6 0
1507 7 1
