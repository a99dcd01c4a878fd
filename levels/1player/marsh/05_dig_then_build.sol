# Solution of "Dig, then build": step action slot (action 0-7 skill, 8 nuke)
# source a578cdca481b04b3
# won at step 1275 with 227 seconds left; ends at step 2795 with 137 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
153 7 0
873 4 0
