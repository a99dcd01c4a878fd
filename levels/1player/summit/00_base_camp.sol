# Solution of "Base camp": step action slot (action 0-7 skill, 8 nuke)
# source e01e3c9c89ce32c8
# won at step 2436 with 98 seconds left; ends at step 2475 with 96 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
149 3 1
501 4 0
939 4 0
993 2 1
