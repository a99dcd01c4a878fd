# Solution of "Mole stair": step action slot (action 0-7 skill, 8 nuke)
# source c2ba7a4e0a9b6b3f
# won at step 2719 with 262 seconds left; ends at step 3922 with 191 seconds left; narrowest action window 94 steps; trials won 20 and 20 of 20
110 3 0
343 6 1
792 6 1
1451 7 1
3554 8 0
