# Solution of "Skyline": step action slot (action 0-7 skill, 8 nuke)
# source 220c4219c326ed9d
# won at step 1498 with 273 seconds left; ends at step 2065 with 240 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
385 5 0
914 4 0
