# Solution of "Floaters and bashers": step action slot (action 0-7 skill, 8 nuke)
# source 7f727e02ccf6693d
# won at step 1684 with 83 seconds left; ends at step 1818 with 75 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
84 1 0
95 1 1
148 1 2
196 1 3
229 1 4
266 1 5
283 1 6
311 1 7
937 5 0
