# Solution of "Badger sett": step action slot (action 0-7 skill, 8 nuke)
# source 876fe7d3ff08753d
# won at step 3383 with 223 seconds left; ends at step 4172 with 176 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
359 3 0
743 6 1
1938 5 2
3804 8 0
