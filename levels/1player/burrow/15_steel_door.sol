# Solution of "Steel door": step action slot (action 0-7 skill, 8 nuke)
# source 9143c35fadcddf05
# won at step 2400 with 160 seconds left; ends at step 2536 with 152 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
518 7 0
993 5 0
