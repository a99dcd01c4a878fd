# Solution of "Harbour wall": step action slot (action 0-7 skill, 8 nuke)
# source 203f1d172c96dbeb
# won at step 2387 with 101 seconds left; ends at step 2423 with 99 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
117 3 1
460 4 0
881 4 0
944 2 1
