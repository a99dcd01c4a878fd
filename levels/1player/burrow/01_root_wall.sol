# Solution of "Root wall": step action slot (action 0-7 skill, 8 nuke)
# source 2477aad6c7e99c7b
# won at step 1316 with 164 seconds left; ends at step 1902 with 130 seconds left; narrowest action window 34 steps; trials won 20 and 20 of 20
305 5 0
