# Solution of "Over the hedgerows": step action slot (action 0-7 skill, 8 nuke)
# source 2873dc9059e94301
# won at step 1823 with 254 seconds left; ends at step 3318 with 166 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
145 0 0
188 0 1
231 0 2
274 0 3
317 0 4
1326 5 0
2950 8 0
