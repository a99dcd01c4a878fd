# Solution of "Quagmire": step action slot (action 0-7 skill, 8 nuke)
# source 3b745a92ebe28fda
# won at step 2615 with 148 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
511 4 0
1137 6 0
1194 7 1
