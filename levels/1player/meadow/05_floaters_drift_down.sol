# Solution of "Floaters drift down": step action slot (action 0-7 skill, 8 nuke)
# source 36c9087783bacbaf
# won at step 1537 with 91 seconds left; ends at step 1631 with 86 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
54 1 0
91 1 1
134 1 2
152 1 3
198 1 4
225 1 5
