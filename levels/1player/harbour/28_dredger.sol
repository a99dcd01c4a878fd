# Solution of "Dredger": step action slot (action 0-7 skill, 8 nuke)
# source fdbea7717ff7bd52
# won at step 3089 with 180 seconds left; ends at step 3124 with 178 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
60 0 0
345 4 0
757 4 0
1213 7 0
1554 5 0
1607 7 1
