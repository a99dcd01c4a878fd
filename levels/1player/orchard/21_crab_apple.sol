# Solution of "Crab apple": step action slot (action 0-7 skill, 8 nuke)
# source ecc5bde912afe67e
# won at step 2930 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
430 4 0
909 4 0
1403 6 0
1463 7 1
