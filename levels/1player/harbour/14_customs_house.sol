# Solution of "Customs house": step action slot (action 0-7 skill, 8 nuke)
# source ae1cc7cae3a115ae
# won at step 3193 with 234 seconds left; ends at step 3772 with 200 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
231 4 0
1110 5 1
2258 4 2
