# Solution of "The first lift": step action slot (action 0-7 skill, 8 nuke)
# source 0f1570e38bb3f32a
# won at step 1053 with 120 seconds left; ends at step 1565 with 90 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
278 4 0
