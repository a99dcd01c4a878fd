# Solution of "Cinder cone": step action slot (action 0-7 skill, 8 nuke)
# source 5862f484b51851d9
# won at step 3238 with 171 seconds left; ends at step 3284 with 168 seconds left; narrowest action window 7 steps; trials won 19 and 20 of 20
115 3 1
255 4 0
587 4 0
652 2 1
973 7 0
1645 2 2
2002 5 0
