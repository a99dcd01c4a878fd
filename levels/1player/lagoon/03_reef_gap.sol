# Solution of "Reef gap": step action slot (action 0-7 skill, 8 nuke)
# source 79e93dd39fe578e2
# won at step 3702 with 204 seconds left; ends at step 3798 with 198 seconds left; narrowest action window 19 steps; trials won 19 and 20 of 20
105 3 1
393 4 0
447 2 1
1188 2 2
1667 6 0
