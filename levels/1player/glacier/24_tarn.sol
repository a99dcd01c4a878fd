# Solution of "Tarn": step action slot (action 0-7 skill, 8 nuke)
# source 0faefdccdd1c3e51
# won at step 2510 with 154 seconds left; ends at step 2541 with 152 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
115 3 1
304 4 0
642 4 0
706 2 1
1115 6 0
1800 5 0
