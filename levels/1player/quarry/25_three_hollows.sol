# Solution of "Three hollows": step action slot (action 0-7 skill, 8 nuke)
# source 830220473526e2d6
# won at step 2868 with 253 seconds left; ends at step 3530 with 214 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
148 6 1
504 3 0
625 6 1
1112 6 1
1710 5 1
3162 8 0
