# Solution of "Floaters drift down": step action slot (action 0-7 skill, 8 nuke)
# source 1d3e99b794b40f53
# won at step 1537 with 91 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
96 1 0
131 1 1
166 1 2
201 1 3
236 1 4
271 1 5
