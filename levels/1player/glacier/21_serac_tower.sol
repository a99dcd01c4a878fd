# Solution of "Serac tower": step action slot (action 0-7 skill, 8 nuke)
# source d3b73d6994667a6e
# won at step 2405 with 160 seconds left; ends at step 2885 with 132 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
238 4 0
452 4 3
666 4 6
910 5 9
1337 4 9
