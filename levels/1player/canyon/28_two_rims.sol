# Solution of "Two rims": step action slot (action 0-7 skill, 8 nuke)
# source f28e6ec7b51ce221
# won at step 3025 with 304 seconds left; ends at step 3945 with 250 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
608 7 0
893 6 0
1615 5 0
1942 4 0
2171 4 0
