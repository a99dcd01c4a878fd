# Solution of "Thorn wall": step action slot (action 0-7 skill, 8 nuke)
# source 07742f527fef343e
# won at step 2603 with 148 seconds left; ends at step 2648 with 146 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
520 4 0
1144 6 0
1178 7 1
