# Solution of "Three lanes down": step action slot (action 0-7 skill, 8 nuke)
# source 02b753156afa1bcd
# won at step 2300 with 346 seconds left; ends at step 4735 with 203 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
249 5 0
1916 7 3
4485 8 0
