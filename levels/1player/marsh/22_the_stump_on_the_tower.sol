# Solution of "The stump on the tower": step action slot (action 0-7 skill, 8 nuke)
# source 51532f8ef23e3b92
# won at step 2000 with 124 seconds left; ends at step 2155 with 115 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
444 4 0
667 4 0
890 4 0
1102 5 0
