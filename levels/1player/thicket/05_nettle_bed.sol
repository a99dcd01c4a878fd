# Solution of "Nettle bed": step action slot (action 0-7 skill, 8 nuke)
# source b4e9fcd3d0cee2f2
# won at step 2433 with 158 seconds left; ends at step 2490 with 155 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
382 7 0
829 4 0
1335 5 0
