# Solution of "Drumlin": step action slot (action 0-7 skill, 8 nuke)
# source e4ae049e36a7b7cc
# won at step 2552 with 151 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
534 4 0
1090 4 0
1154 7 1
