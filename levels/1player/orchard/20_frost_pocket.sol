# Solution of "Frost pocket": step action slot (action 0-7 skill, 8 nuke)
# source a33098a917b2ddbb
# won at step 2932 with 129 seconds left; ends at step 2961 with 127 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
326 7 0
647 4 0
1085 7 0
1379 6 0
1440 2 1
