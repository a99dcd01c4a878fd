# Solution of "Riptide": step action slot (action 0-7 skill, 8 nuke)
# source a4b0291b4e17b785
# won at step 2032 with 182 seconds left; ends at step 2656 with 145 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
339 3 0
340 1 1
341 1 2
342 1 3
343 1 4
344 1 5
345 1 6
346 1 7
2288 8 0
