# Solution of "Wash out": step action slot (action 0-7 skill, 8 nuke)
# source fdfd43f138e2ee09
# won at step 1037 with 181 seconds left; ends at step 1181 with 172 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
157 4 0
