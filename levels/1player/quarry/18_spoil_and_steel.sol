# Solution of "Spoil and steel": step action slot (action 0-7 skill, 8 nuke)
# source 2d5a1e4d586be9ab
# won at step 2417 with 99 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
332 5 0
798 7 0
1160 6 0
