# Solution of "Blockers and diggers": step action slot (action 0-7 skill, 8 nuke)
# source 16c8ce260af5201d
# won at step 1499 with 153 seconds left; ends at step 2177 with 114 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
51 3 0
773 7 1
1809 8 0
