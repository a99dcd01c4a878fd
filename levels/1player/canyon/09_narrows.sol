# Solution of "Narrows": step action slot (action 0-7 skill, 8 nuke)
# source 135f70aae555838e
# won at step 2554 with 151 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
494 4 0
1128 7 0
1162 7 1
