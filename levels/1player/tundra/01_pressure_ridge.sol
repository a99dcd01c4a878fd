# Solution of "Pressure ridge": step action slot (action 0-7 skill, 8 nuke)
# source ace5b099cb338a37
# won at step 1522 with 212 seconds left; ends at step 2450 with 157 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
539 5 0
