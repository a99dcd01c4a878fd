# Solution of "Warehouse floors": step action slot (action 0-7 skill, 8 nuke)
# source cebf628fd635e287
# won at step 1810 with 195 seconds left; ends at step 2712 with 142 seconds left; narrowest action window 92 steps; trials won 20 and 20 of 20
86 7 0
1213 7 1
