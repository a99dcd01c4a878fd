# Solution of "Errand across the bog": step action slot (action 0-7 skill, 8 nuke)
# source a9321d4bb0e6708f
# won at step 3047 with 182 seconds left; ends at step 3135 with 177 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
75 0 0
621 4 0
895 7 0
1231 4 0
1501 5 0
1606 7 1
