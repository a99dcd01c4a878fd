# Solution of "Sea stack": step action slot (action 0-7 skill, 8 nuke)
# source 34905faeb691a66f
# won at step 1310 with 225 seconds left; ends at step 1335 with 223 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
37 1 0
103 1 1
135 1 2
167 1 3
199 1 4
