# Solution of "Thaw hole": step action slot (action 0-7 skill, 8 nuke)
# source 95ccc28f9a7efe96
# won at step 1672 with 203 seconds left; ends at step 2781 with 138 seconds left; narrowest action window 95 steps; trials won 20 and 20 of 20
195 3 0
570 5 1
848 7 1
2413 8 0
