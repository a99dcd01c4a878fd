# Solution of "Dragon's breath": step action slot (action 0-7 skill, 8 nuke)
# source 2448a96bafa4e1de
# won at step 3186 with 174 seconds left; ends at step 3215 with 172 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
152 3 1
326 4 0
812 7 0
998 4 0
1563 6 0
1618 2 1
