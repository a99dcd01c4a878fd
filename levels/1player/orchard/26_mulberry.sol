# Solution of "Mulberry": step action slot (action 0-7 skill, 8 nuke)
# source 1679e960bb08a868
# won at step 3198 with 173 seconds left; ends at step 3227 with 172 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
141 3 1
379 4 0
826 7 0
1134 6 0
1649 6 0
1709 2 1
