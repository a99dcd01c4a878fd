# Solution of "The brink": step action slot (action 0-7 skill, 8 nuke)
# source 0420799347c89607
# won at step 1763 with 138 seconds left; ends at step 1864 with 132 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
279 3 1
496 4 0
693 2 1
