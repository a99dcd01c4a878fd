# Solution of "Two barns": step action slot (action 0-7 skill, 8 nuke)
# source 907ecaf3d7c8efd3
# won at step 2193 with 173 seconds left; ends at step 2689 with 143 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
267 7 0
709 6 1
754 7 0
1190 5 0
1657 7 1
