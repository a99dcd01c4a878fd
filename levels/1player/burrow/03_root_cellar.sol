# Solution of "Root cellar": step action slot (action 0-7 skill, 8 nuke)
# source 03aec16a5e611fe9
# won at step 2253 with 109 seconds left; ends at step 2289 with 107 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
59 0 0
767 4 0
822 7 1
