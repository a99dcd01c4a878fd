# Solution of "Deep descent": step action slot (action 0-7 skill, 8 nuke)
# source 369d360472fd378f
# won at step 5378 with 345 seconds left; ends at step 6087 with 304 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
136 7 0
459 5 0
1000 6 0
2240 7 0
3078 7 0
5832 8 0
