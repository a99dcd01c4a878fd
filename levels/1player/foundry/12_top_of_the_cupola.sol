# Solution of "Top of the cupola": step action slot (action 0-7 skill, 8 nuke)
# source 4c6b2c001c8c1910
# won at step 2600 with 269 seconds left; ends at step 4121 with 179 seconds left; narrowest action window 34 steps; trials won 20 and 20 of 20
146 0 0
189 0 1
232 0 2
275 0 3
318 0 4
679 5 0
3753 8 0
