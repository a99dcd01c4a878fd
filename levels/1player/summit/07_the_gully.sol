# Solution of "The gully": step action slot (action 0-7 skill, 8 nuke)
# source 262b0b6e34d10ab8
# won at step 2509 with 154 seconds left; ends at step 2631 with 147 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
191 7 0
659 4 0
