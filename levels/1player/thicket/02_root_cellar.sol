# Solution of "Root cellar": step action slot (action 0-7 skill, 8 nuke)
# source fcbcd71be9aab5a3
# won at step 629 with 205 seconds left; ends at step 2163 with 114 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
126 7 0
1795 8 0
