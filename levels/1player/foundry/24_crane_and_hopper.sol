# Solution of "Crane and hopper": step action slot (action 0-7 skill, 8 nuke)
# source bd77f148fa803ca7
# won at step 995 with 123 seconds left; ends at step 1644 with 85 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
35 1 0
78 1 1
121 1 2
164 1 3
207 1 4
250 1 5
489 2 0
