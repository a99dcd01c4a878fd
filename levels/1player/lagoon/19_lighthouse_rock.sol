# Solution of "Lighthouse rock": step action slot (action 0-7 skill, 8 nuke)
# source 85dd89945f921c3a
# won at step 1279 with 106 seconds left; ends at step 1304 with 105 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
35 1 0
103 1 1
135 1 2
167 1 3
199 1 4
230 0 0
232 0 1
233 0 2
234 0 3
235 0 4
237 1 5
242 0 5
263 1 6
270 0 6
