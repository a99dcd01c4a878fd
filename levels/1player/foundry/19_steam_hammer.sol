# Solution of "Steam hammer": step action slot (action 0-7 skill, 8 nuke)
# source b32f4d87b3c34487
# won at step 3008 with 125 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
236 7 0
520 4 0
923 6 0
2148 2 1
2489 5 0
