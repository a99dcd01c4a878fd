# Solution of "Deep gorge": step action slot (action 0-7 skill, 8 nuke)
# source 1e589eaca027bddb
# won at step 2390 with 221 seconds left; ends at step 3132 with 177 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
47 3 0
433 7 1
825 6 1
1397 5 1
2764 8 0
