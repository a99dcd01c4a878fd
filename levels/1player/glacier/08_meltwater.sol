# Solution of "Meltwater": step action slot (action 0-7 skill, 8 nuke)
# source eac1d87554176c63
# won at step 1022 with 121 seconds left; ends at step 1684 with 83 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
147 3 0
637 7 1
1316 8 0
