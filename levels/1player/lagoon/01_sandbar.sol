# Solution of "Sandbar": step action slot (action 0-7 skill, 8 nuke)
# source 69421b375ccf8f32
# won at step 2539 with 152 seconds left; ends at step 2576 with 150 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
116 3 1
284 4 0
753 7 0
956 4 0
1024 2 1
1460 5 0
