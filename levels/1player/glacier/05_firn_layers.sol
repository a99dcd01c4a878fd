# Solution of "Firn layers": step action slot (action 0-7 skill, 8 nuke)
# source 030e00f3586efb5f
# won at step 1384 with 160 seconds left; ends at step 1983 with 125 seconds left; narrowest action window 92 steps; trials won 20 and 20 of 20
109 7 0
239 7 0
2017 8 0
