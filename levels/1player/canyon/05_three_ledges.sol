# Solution of "Three ledges": step action slot (action 0-7 skill, 8 nuke)
# source 7a8eb40dcfdd1944
# won at step 719 with 319 seconds left; ends at step 3046 with 182 seconds left; narrowest action window 53 steps; trials won 20 and 20 of 20
65 7 0
207 7 0
2791 8 0
