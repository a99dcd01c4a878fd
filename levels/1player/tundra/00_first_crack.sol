# Solution of "First crack": step action slot (action 0-7 skill, 8 nuke)
# source 5b53d3b9384fff1c
# won at step 699 with 200 seconds left; ends at step 1742 with 139 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
140 7 0
1487 8 0
