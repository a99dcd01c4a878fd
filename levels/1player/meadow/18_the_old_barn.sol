# Solution of "The old barn": step action slot (action 0-7 skill, 8 nuke)
# source 6c3f13102e535b7c
# won at step 2731 with 141 seconds left; ends at step 3051 with 122 seconds left; narrowest action window 67 steps; trials won 20 and 20 of 20
694 7 0
795 7 0
905 7 0
