# Solution of "Quench and return": step action slot (action 0-7 skill, 8 nuke)
# source 5e83778bcd9cc92e
# won at step 4543 with 214 seconds left; ends at step 4606 with 211 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
149 3 1
183 4 0
646 4 0
1682 5 0
2133 7 0
2433 2 1
