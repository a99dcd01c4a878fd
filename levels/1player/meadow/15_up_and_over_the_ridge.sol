# Solution of "Up and over the ridge": step action slot (action 0-7 skill, 8 nuke)
# source 13f4a6bbf9113516
# won at step 976 with 244 seconds left; ends at step 2489 with 155 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
108 0 0
151 0 1
194 0 2
237 0 3
398 1 0
441 1 1
484 1 2
527 1 3
2121 8 0
