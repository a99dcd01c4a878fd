# Solution of "Back beneath": step action slot (action 0-7 skill, 8 nuke)
# source 728dad533ccf3c9a
# won at step 3964 with 188 seconds left; ends at step 4092 with 181 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
1930 5 0
