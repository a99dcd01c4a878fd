# Solution of "Ledge by ledge": step action slot (action 0-7 skill, 8 nuke)
# source b0b722ff2c41a85a
# won at step 581 with 267 seconds left; ends at step 2997 with 125 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
101 7 0
222 7 0
2629 8 0
