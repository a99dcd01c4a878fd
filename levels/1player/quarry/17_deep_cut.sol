# Solution of "Deep cut": step action slot (action 0-7 skill, 8 nuke)
# source 96b50f85c633d0d1
# won at step 2571 with 150 seconds left; ends at step 2606 with 148 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
370 4 0
869 7 0
1166 7 0
1205 7 1
