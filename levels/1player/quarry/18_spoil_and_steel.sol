# Solution of "Spoil and steel": step action slot (action 0-7 skill, 8 nuke)
# source df66c0c934cfc65e
# won at step 2417 with 159 seconds left; ends at step 2517 with 154 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
332 5 0
798 7 0
1160 6 0
