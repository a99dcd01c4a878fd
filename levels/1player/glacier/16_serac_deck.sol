# Solution of "Serac deck": step action slot (action 0-7 skill, 8 nuke)
# source a5b2123ba156cb77
# won at step 4594 with 211 seconds left; ends at step 4681 with 206 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
321 4 0
925 5 0
2640 7 0
