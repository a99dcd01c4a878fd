# Solution of "Short cut": step action slot (action 0-7 skill, 8 nuke)
# source efc4727af2b04410
# won at step 1818 with 75 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
585 5 0
1147 7 0
