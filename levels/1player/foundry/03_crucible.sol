# Solution of "Crucible": step action slot (action 0-7 skill, 8 nuke)
# source 354fae2b08526fe5
# won at step 3237 with 171 seconds left; ends at step 3267 with 169 seconds left; narrowest action window 69 steps; trials won 20 and 20 of 20
106 3 1
420 7 0
789 7 0
824 2 1
2020 2 2
