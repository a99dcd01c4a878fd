# Solution of "Pig iron": step action slot (action 0-7 skill, 8 nuke)
# source 4ee2ab94af938fca
# won at step 2833 with 135 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
60 0 0
613 6 0
1321 4 0
1386 7 1
