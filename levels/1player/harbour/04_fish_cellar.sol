# Solution of "Fish cellar": step action slot (action 0-7 skill, 8 nuke)
# source f8593dacc7a2311b
# won at step 1692 with 82 seconds left; ends at step 1780 with 77 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
84 6 0
