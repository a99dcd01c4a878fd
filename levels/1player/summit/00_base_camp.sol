# Solution of "Base camp": step action slot (action 0-7 skill, 8 nuke)
# source 5c92a1d402dc3ea5
# won at step 2394 with 101 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
104 3 1
466 4 0
905 4 0
959 2 1
