# Solution of "Salt spray": step action slot (action 0-7 skill, 8 nuke)
# source e041ceb72a8584a0
# won at step 2917 with 130 seconds left; ends at step 2952 with 128 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
86 0 0
426 4 0
896 4 0
1417 6 0
1456 7 1
