# Solution of "Fox hole": step action slot (action 0-7 skill, 8 nuke)
# source f504a5fa4a03102d
# won at step 1635 with 85 seconds left; narrowest action window 16 steps; trials won 20 and 18 of 20
440 2 0
1006 7 1
