# Solution of "Floaters and bashers": step action slot (action 0-7 skill, 8 nuke)
# source a3271df5ad47db2d
# won at step 1687 with 82 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
77 1 0
93 1 1
128 1 2
163 1 3
198 1 4
233 1 5
268 1 6
303 1 7
940 5 0
