# Solution of "Fruit cellar": step action slot (action 0-7 skill, 8 nuke)
# source 89990d1ac8c321a0
# won at step 2135 with 116 seconds left; ends at step 2183 with 113 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
284 7 0
622 7 0
1013 2 1
1372 5 0
