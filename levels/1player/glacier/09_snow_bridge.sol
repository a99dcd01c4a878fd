# Solution of "Snow bridge": step action slot (action 0-7 skill, 8 nuke)
# source ba868d48f09ce26b
# won at step 2119 with 117 seconds left; ends at step 2220 with 111 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
233 3 1
576 4 0
785 2 1
2645 8 0
