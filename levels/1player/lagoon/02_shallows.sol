# Solution of "Shallows": step action slot (action 0-7 skill, 8 nuke)
# source 2fffb481f1898927
# won at step 2322 with 105 seconds left; ends at step 2359 with 103 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
493 4 0
900 4 0
963 7 1
