# Solution of "Four storeys": step action slot (action 0-7 skill, 8 nuke)
# source 9c61ff04d11f1d46
# won at step 5643 with 390 seconds left; ends at step 6357 with 348 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
936 7 0
2009 4 0
2735 7 0
3360 5 0
3696 7 0
3991 3 0
5989 8 0
