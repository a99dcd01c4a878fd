# Solution of "Harbour short cut": step action slot (action 0-7 skill, 8 nuke)
# source 9dbbe0f4b7fd176b
# won at step 2093 with 118 seconds left; ends at step 2163 with 114 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
380 6 0
1168 5 0
1631 7 0
