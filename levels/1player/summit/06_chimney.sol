# Solution of "Chimney": step action slot (action 0-7 skill, 8 nuke)
# source c28b6fa3294276d5
# won at step 2610 with 148 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
81 0 0
108 0 1
143 0 2
178 0 3
213 0 4
248 0 5
283 0 6
318 0 7
353 0 8
388 0 9
423 0 10
458 0 11
493 0 12
528 0 13
563 0 14
584 7 0
598 0 15
633 0 16
668 0 17
703 0 18
738 0 19
773 0 20
892 2 1
1161 5 0
