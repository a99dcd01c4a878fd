# Solution of "The press pit": step action slot (action 0-7 skill, 8 nuke)
# source f19f5c9c80def6fa
# won at step 1376 with 101 seconds left; ends at step 1490 with 94 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
156 2 0
559 4 1
