# Solution of "Ice dam": step action slot (action 0-7 skill, 8 nuke)
# source 0d8ca61f3b2abfb5
# won at step 2510 with 154 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
503 4 0
1067 6 0
1133 7 1
