# Solution of "Crampon": step action slot (action 0-7 skill, 8 nuke)
# source d916a6381b5b4d76
# won at step 3032 with 123 seconds left; ends at step 3067 with 121 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
89 0 0
440 4 0
931 6 0
1512 7 0
1629 7 1
