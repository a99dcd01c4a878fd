# Solution of "Turn back": step action slot (action 0-7 skill, 8 nuke)
# source b1ab437b44dc9be3
# won at step 889 with 129 seconds left; ends at step 1577 with 89 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
149 3 0
1209 8 0
