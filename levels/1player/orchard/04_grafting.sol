# Solution of "Grafting": step action slot (action 0-7 skill, 8 nuke)
# source 7888e3db34f58b1f
# won at step 2829 with 135 seconds left; ends at step 2963 with 127 seconds left; narrowest action window 90 steps; trials won 20 and 20 of 20
52 0 0
127 0 1
149 0 2
205 0 3
227 0 4
243 0 5
258 0 6
322 0 7
384 0 8
403 0 9
449 0 10
463 0 11
473 0 12
562 0 13
576 7 0
577 0 14
620 0 15
661 0 16
706 0 17
738 0 18
891 4 0
1305 5 0
