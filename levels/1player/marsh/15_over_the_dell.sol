# Solution of "Over the dell": step action slot (action 0-7 skill, 8 nuke)
# source b149932a04e9b5fa
# won at step 2944 with 248 seconds left; ends at step 4052 with 183 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
407 4 0
670 4 0
944 4 0
1718 4 1
3756 8 0
