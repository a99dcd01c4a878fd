# Solution of "The narrows": step action slot (action 0-7 skill, 8 nuke)
# source 030582cb6e817962
# won at step 1154 with 174 seconds left; ends at step 2247 with 109 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
120 7 0
296 7 3
301 5 0
534 5 3
617 5 0
1879 8 0
