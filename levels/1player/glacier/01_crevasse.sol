# Solution of "Crevasse": step action slot (action 0-7 skill, 8 nuke)
# source d0ac340fdee41fe1
# won at step 2247 with 109 seconds left; ends at step 2278 with 108 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
111 3 1
385 7 0
724 4 0
796 2 1
1222 5 0
