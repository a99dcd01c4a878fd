# Solution of "Through the bench": step action slot (action 0-7 skill, 8 nuke)
# source 9c2ac4742af27b28
# won at step 1081 with 118 seconds left; ends at step 1201 with 111 seconds left; narrowest action window 91 steps; trials won 20 and 20 of 20
93 7 0
