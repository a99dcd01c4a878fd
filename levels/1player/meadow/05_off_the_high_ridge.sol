# Solution of "Off the high ridge": step action slot (action 0-7 skill, 8 nuke)
# source 2932ec8de88beb5d
# won at step 826 with 133 seconds left; ends at step 894 with 129 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
88 1 0
131 1 1
174 1 2
217 1 3
