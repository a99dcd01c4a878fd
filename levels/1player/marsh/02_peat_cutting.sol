# Solution of "Peat cutting": step action slot (action 0-7 skill, 8 nuke)
# source ad246156e4d5d902
# won at step 2834 with 135 seconds left; ends at step 2869 with 133 seconds left; narrowest action window 48 steps; trials won 20 and 20 of 20
60 0 0
554 6 0
1336 7 0
1376 7 1
