# Solution of "Island in the lake": step action slot (action 0-7 skill, 8 nuke)
# source 779d57c6d5d9b265
# won at step 2618 with 148 seconds left; ends at step 2707 with 142 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
140 3 1
336 4 0
804 4 0
954 2 1
