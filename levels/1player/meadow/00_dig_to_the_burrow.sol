# Solution of "Dig to the burrow": step action slot (action 0-7 skill, 8 nuke)
# source 201c7e53e5cc9a27
# won at step 467 with 154 seconds left; ends at step 1190 with 112 seconds left; narrowest action window 88 steps; trials won 20 and 20 of 20
88 7 0
935 8 0
