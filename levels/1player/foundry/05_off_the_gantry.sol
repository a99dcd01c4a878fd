# Solution of "Off the gantry": step action slot (action 0-7 skill, 8 nuke)
# source af6178aa35bf0a95
# won at step 962 with 65 seconds left; ends at step 1030 with 61 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
71 1 0
114 1 1
157 1 2
