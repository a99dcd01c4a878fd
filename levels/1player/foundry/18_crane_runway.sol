# Solution of "Crane runway": step action slot (action 0-7 skill, 8 nuke)
# source 8a512377946622a3
# won at step 1084 with 58 seconds left; ends at step 1147 with 54 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
86 1 0
129 1 1
172 1 2
215 1 3
258 1 4
786 7 0
