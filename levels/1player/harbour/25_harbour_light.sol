# Solution of "Harbour light": step action slot (action 0-7 skill, 8 nuke)
# source b116c9b7205758ae
# won at step 1875 with 131 seconds left; ends at step 1964 with 126 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
140 3 1
174 4 0
778 4 0
980 2 1
2281 8 0
