# Solution of "Calving face": step action slot (action 0-7 skill, 8 nuke)
# source 2d63624258bf562e
# won at step 2534 with 153 seconds left; ends at step 2560 with 151 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
489 4 0
1117 7 0
1153 7 1
