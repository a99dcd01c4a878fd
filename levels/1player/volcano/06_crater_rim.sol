# Solution of "Crater rim": step action slot (action 0-7 skill, 8 nuke)
# source 2906429df127308f
# won at step 1592 with 208 seconds left; ends at step 2398 with 161 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
141 6 0
801 5 0
