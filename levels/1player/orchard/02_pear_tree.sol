# Solution of "Pear tree": step action slot (action 0-7 skill, 8 nuke)
# source cf2b883de965f6fb
# won at step 2583 with 150 seconds left; ends at step 2610 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
527 4 0
1102 4 0
1165 7 1
