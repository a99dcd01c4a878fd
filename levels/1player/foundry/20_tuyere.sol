# Solution of "Tuyere": step action slot (action 0-7 skill, 8 nuke)
# source 02708c646a49e978
# won at step 3025 with 124 seconds left; ends at step 3059 with 122 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
344 7 0
657 4 0
1105 7 0
1422 6 0
1484 2 1
