# Solution of "Salt spray": step action slot (action 0-7 skill, 8 nuke)
# source b59ec7d5940c0659
# won at step 2919 with 130 seconds left; ends at step 2954 with 128 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
88 0 0
428 4 0
898 4 0
1419 6 0
1458 7 1
