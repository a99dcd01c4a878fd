# Solution of "Three shelves": step action slot (action 0-7 skill, 8 nuke)
# source facae7fda6053115
# won at step 2154 with 235 seconds left; ends at step 3453 with 158 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
241 7 0
717 7 0
3085 8 0
