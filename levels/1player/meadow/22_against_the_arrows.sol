# Solution of "Against the arrows": step action slot (action 0-7 skill, 8 nuke)
# source caced6668495fcc1
# won at step 1811 with 135 seconds left; ends at step 1911 with 129 seconds left; narrowest action window 51 steps; trials won 20 and 20 of 20
723 6 0
