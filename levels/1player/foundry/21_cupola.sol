# Solution of "Cupola": step action slot (action 0-7 skill, 8 nuke)
# source b34e4ea320d6e520
# won at step 3068 with 181 seconds left; narrowest action window 7 steps; trials won 19 and 20 of 20
60 0 0
418 4 0
863 6 0
1566 4 0
1629 7 1
