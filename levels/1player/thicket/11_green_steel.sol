# Solution of "Green steel": step action slot (action 0-7 skill, 8 nuke)
# source 450ec34b33932c14
# won at step 1800 with 76 seconds left; narrowest action window 67 steps; trials won 20 and 20 of 20
573 7 0
992 7 0
