# Solution of "Off the high terrace": step action slot (action 0-7 skill, 8 nuke)
# source 2571dc8f41885c1a
# won at step 2171 with 114 seconds left; ends at step 2258 with 109 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
407 5 0
420 1 0
440 1 1
460 1 2
480 1 3
