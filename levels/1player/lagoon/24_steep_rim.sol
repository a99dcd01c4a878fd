# Solution of "Steep Rim": step action slot (action 0-7 skill, 8 nuke)
# source 04b6f4c85a54ea95
# won at step 1467 with 155 seconds left
37 2 0
380 5 1
461 6 1
869 5 1
1048 7 1
