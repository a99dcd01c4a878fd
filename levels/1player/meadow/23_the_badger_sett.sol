# Solution of "The badger sett": step action slot (action 0-7 skill, 8 nuke)
# source 4739ff168e1f04f7
# won at step 2528 with 213 seconds left; ends at step 3148 with 176 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
238 3 0
906 7 2
1952 2 3
2780 8 0
