# Solution of "Turn from the melt": step action slot (action 0-7 skill, 8 nuke)
# source 814da2c51b3f09de
# won at step 1488 with 154 seconds left; ends at step 2112 with 117 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
183 3 0
533 7 1
1744 8 0
