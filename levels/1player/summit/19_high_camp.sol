# Solution of "High camp": step action slot (action 0-7 skill, 8 nuke)
# source 40b32a62957c90cc
# won at step 2786 with 138 seconds left; ends at step 2817 with 136 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
187 6 0
878 2 1
1221 4 0
1654 4 0
2067 5 0
