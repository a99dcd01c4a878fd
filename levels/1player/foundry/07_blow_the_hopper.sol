# Solution of "Blow the hopper": step action slot (action 0-7 skill, 8 nuke)
# source fcd2415b5b616bb4
# won at step 626 with 85 seconds left; ends at step 689 with 81 seconds left; narrowest action window 83 steps; trials won 20 and 20 of 20
72 2 0
