# Solution of "Anemone": step action slot (action 0-7 skill, 8 nuke)
# source eb00f6cb5d852560
# won at step 2644 with 146 seconds left; ends at step 2672 with 144 seconds left; narrowest action window 13 steps; trials won 19 and 20 of 20
117 3 1
286 7 0
557 4 0
628 2 1
913 6 0
1607 2 2
1949 5 0
