# Solution of "Badger's door": step action slot (action 0-7 skill, 8 nuke)
# source bfdbf18c3f01d857
# won at step 2185 with 113 seconds left; ends at step 2232 with 110 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
106 3 1
689 4 0
752 2 1
