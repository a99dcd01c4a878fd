# Solution of "The tall hedge": step action slot (action 0-7 skill, 8 nuke)
# source cf6ceb84124ad378
# won at step 1322 with 344 seconds left; ends at step 3892 with 193 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
195 0 0
238 0 1
245 1 0
281 0 2
288 1 1
324 0 3
331 1 2
367 0 4
374 1 3
417 1 4
827 7 0
3524 8 0
