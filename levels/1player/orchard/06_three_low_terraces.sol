# Solution of "Three low terraces": step action slot (action 0-7 skill, 8 nuke)
# source 46708ab5df277a03
# won at step 1539 with 151 seconds left; ends at step 1840 with 133 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
439 4 0
595 4 2
745 4 4
