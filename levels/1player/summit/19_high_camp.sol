# Solution of "High camp": step action slot (action 0-7 skill, 8 nuke)
# source 7907d4b47bb1e006
# won at step 2786 with 138 seconds left; ends at step 2817 with 136 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
187 6 0
878 2 1
1221 4 0
1654 4 0
2067 5 0
