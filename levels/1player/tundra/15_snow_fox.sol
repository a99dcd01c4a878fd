# Solution of "Snow fox": step action slot (action 0-7 skill, 8 nuke)
# source ef1bb4bfa18a6108
# won at step 3141 with 177 seconds left; ends at step 3176 with 175 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
87 0 0
385 4 0
779 4 0
1241 7 0
1622 6 0
1677 7 1
