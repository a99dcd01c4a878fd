# Solution of "Held at the brink": step action slot (action 0-7 skill, 8 nuke)
# source 9357587f584bdcf2
# won at step 2735 with 141 seconds left; ends at step 2792 with 137 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
584 3 1
644 4 0
884 2 1
