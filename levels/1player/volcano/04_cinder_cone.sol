# Solution of "Cinder cone": step action slot (action 0-7 skill, 8 nuke)
# source cf3b2aa7afceb784
# won at step 1704 with 201 seconds left; ends at step 2045 with 181 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
331 4 0
554 4 0
783 4 0
