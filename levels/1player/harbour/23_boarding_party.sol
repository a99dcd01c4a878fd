# Solution of "Boarding party": step action slot (action 0-7 skill, 8 nuke)
# source aed4e46e055fc1fe
# won at step 2787 with 138 seconds left; ends at step 2876 with 132 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
343 3 1
360 4 0
627 4 0
874 4 0
1561 2 1
