# Solution of "Bilge": step action slot (action 0-7 skill, 8 nuke)
# source db8a0f7e3d6560cf
# won at step 2713 with 142 seconds left; ends at step 2797 with 137 seconds left; narrowest action window 32 steps; trials won 19 and 20 of 20
355 2 0
828 6 1
1522 5 1
