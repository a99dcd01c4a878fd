# Solution of "Twin terraces": step action slot (action 0-7 skill, 8 nuke)
# source 3c1197bc814ea9b9
# won at step 2973 with 367 seconds left; ends at step 4418 with 282 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
37 0 0
135 0 2
199 0 4
263 0 6
327 0 8
391 0 10
515 4 1
1357 4 3
1599 4 5
4049 8 0
