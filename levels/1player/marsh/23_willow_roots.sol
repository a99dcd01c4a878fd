# Solution of "Willow roots": step action slot (action 0-7 skill, 8 nuke)
# source 463434978f7b3882
# won at step 3982 with 187 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
118 3 1
339 7 0
636 4 0
695 2 1
1604 2 2
2018 5 0
