# Solution of "Blue grotto": step action slot (action 0-7 skill, 8 nuke)
# source 4726859ac8fc6320
# won at step 1313 with 284 seconds left; ends at step 1338 with 283 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
37 1 0
69 1 1
135 1 2
167 1 3
199 1 4
231 1 5
263 1 6
295 1 7
387 7 0
388 0 0
389 0 1
390 0 2
391 0 3
392 0 4
393 0 5
394 0 6
395 0 7
