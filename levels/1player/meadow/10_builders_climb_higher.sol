# Solution of "Builders climb higher": step action slot (action 0-7 skill, 8 nuke)
# source e1b81b671a4fef7a
# won at step 2849 with 134 seconds left; ends at step 2939 with 129 seconds left; narrowest action window 14 steps; trials won 20 and 19 of 20
497 4 0
948 4 0
