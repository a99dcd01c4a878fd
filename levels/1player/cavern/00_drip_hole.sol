# Solution of "Drip hole": step action slot (action 0-7 skill, 8 nuke)
# source 8f27e6878e548445
# won at step 752 with 257 seconds left; ends at step 2735 with 141 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
225 7 0
2480 8 0
