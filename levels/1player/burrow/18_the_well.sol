# Solution of "The well": step action slot (action 0-7 skill, 8 nuke)
# source b54c40f3b319672b
# won at step 2188 with 113 seconds left; ends at step 2213 with 111 seconds left; narrowest action window 83 steps; trials won 20 and 20 of 20
72 1 0
104 1 1
136 1 2
168 1 3
199 7 0
