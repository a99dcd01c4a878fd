# Solution of "Moraine": step action slot (action 0-7 skill, 8 nuke)
# source cf5094955c0a148d
# won at step 3649 with 207 seconds left; ends at step 3817 with 197 seconds left; narrowest action window 34 steps; trials won 20 and 20 of 20
311 5 0
865 6 0
