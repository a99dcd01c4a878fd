# Solution of "Musk ox herd": step action slot (action 0-7 skill, 8 nuke)
# source 3886370c88c51438
# won at step 1506 with 153 seconds left; ends at step 1840 with 133 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 7 0
260 7 0
311 7 1
401 5 0
451 7 1
594 5 1
747 5 0
921 5 1
