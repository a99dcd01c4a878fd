# Solution of "Stalactites": step action slot (action 0-7 skill, 8 nuke)
# source 1973b1c7e98b280f
# won at step 2756 with 139 seconds left; ends at step 2792 with 137 seconds left; narrowest action window 76 steps; trials won 20 and 20 of 20
135 3 1
578 7 0
1137 6 0
1208 2 1
