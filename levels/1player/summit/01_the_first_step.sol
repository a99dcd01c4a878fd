# Solution of "The first step": step action slot (action 0-7 skill, 8 nuke)
# source dcd5324e89d69310
# won at step 1154 with 234 seconds left; ends at step 2689 with 143 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
670 4 0
2320 8 0
