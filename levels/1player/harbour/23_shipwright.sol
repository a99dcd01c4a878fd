# Solution of "Shipwright": step action slot (action 0-7 skill, 8 nuke)
# source 0c4ab0a77fe33d42
# won at step 2507 with 154 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
295 2 0
733 7 1
1094 6 1
1632 5 1
