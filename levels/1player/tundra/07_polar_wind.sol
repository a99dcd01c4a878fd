# Solution of "Polar wind": step action slot (action 0-7 skill, 8 nuke)
# source 8b18980b45501db9
# won at step 2880 with 132 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
410 4 0
978 7 0
1353 4 0
1423 7 1
