# Solution of "Flash flood": step action slot (action 0-7 skill, 8 nuke)
# source f94d882b2df8bdc9
# won at step 2845 with 134 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
122 3 1
336 4 0
747 4 0
1364 7 0
1395 2 1
